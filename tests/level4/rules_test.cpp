#include "fixture.h"

namespace level4test {

// One use rule: the item that fits the spot, on the view (or panel) where the spot lies, with
// what the rule needs set beforehand, and what it does: the clip it sends on, and whether it
// asks for an advert.
struct Rule {
  int spot;
  const char* view;
  std::vector<const char*> flags;
  int item;
  const char* path;  // the spot
  const char* clip;
  int frame;
  bool advert;
};

void PrintTo(const Rule& r, std::ostream* os) { *os << "spot " << r.spot; }

const Rule kRules[] = {
    {1, "zoom5", {}, 1, "wood.woodin.hitstobj1", "wood.woodin", 2, false},
    {2, "zoom5", {"use1"}, 3, "wood.woodin.hitstobj2", "wood.woodin", 4, false},
    {3, "zoom5", {"use1", "use2"}, 4, "wood.woodin.hitstobj3", "wood.woodin", 10, false},
    {4, "zoom6", {}, 8, "coinbox.gold.hitstobj4", "coinbox.gold", 2, false},
    {5, "zoom6", {}, 5, "coinbox.silver.hitstobj5", "coinbox.silver", 2, false},
    {6, "zoom8", {}, 10, "box.hitstobj6", "box", 2, false},
    {7, "zoom8", {"use6"}, 11, "box.hitstobj7", "box", 3, false},
    {8, "zoom1", {}, 12, "panel1.stobj13.hitstobj8", "panel1.stobj13", 2, false},
    {9, "zoom9", {}, 14, "redbox.hitstobj9", "redbox", 2, false},
    {10, "zoom10", {}, 16, "wheel.hitstobj10", "wheel", 2, false},
    {11, "zoom13", {}, 18, "pipe.hitstobj11", "pipe", 2, true},
    {12, "zoom13", {"use11"}, 22, "pipe.hitstobj12", "pipe", 3, false},
    {13, "zoom15", {}, 23, "hitstobj13", "key1", 2, false},
    {14, "zoom16", {}, 24, "glass.hitstobj14", "glass", 2, false},
    {15, "zoom1", {}, 27, "panel4.stobj25.hitstobj15", "panel4.stobj25", 2, true},
    {16, "zoom1", {}, 28, "panel6.stobj29.hitstobj16", "panel6.stobj29", 2, false},
    {17, "zoom19", {}, 30, "well.hitstobj17", "well", 2, false},
    {18, "zoom20", {}, 31, "hitstobj18", "monkey", 5, false},
    {19, "zoom23", {}, 32, "locker.hitstobj19", "locker", 2, true},
    {20, "zoom25", {}, 34, "hitstobj20", "parrot", 2, false},
    {21, "zoom25", {"use20"}, 33, "hitstobj21", "clue", 2, true},
    {22, "zoom22", {"pan10"}, 36, "hand.hand1.hand2.hitstobj22", "hand.hand1.hand2", 2, false},
    {23, "zoom1", {}, 19, "panel10.stobj20.hitstobj23", "panel10.stobj20", 2, false},
};

struct Rules : Level4, ::testing::WithParamInterface<Rule> {};

// Another item on the spot only drops the selection; the rule's own item is consumed, marks
// the spot used, sends the clip on and asks for an advert where its row says so.
TEST_P(Rules, EachSpotTakesItsOwnItemOnlyAndDoesWhatItsRowSays) {
  const Rule& r = GetParam();
  for (auto* f : r.flags) room->setFlag(f);
  const int wrong = r.item == 1 ? 3 : 1;
  give(wrong);
  give(r.item);
  go(r.view);
  const std::string used = "use" + std::to_string(r.spot);
  const int before = frameOf(r.clip);
  use(wrong, r.path);
  EXPECT_TRUE(room->holds(wrong));
  EXPECT_FALSE(room->flag(used));
  EXPECT_EQ(frameOf(r.clip), before);
  EXPECT_EQ(room->dummy(), nullptr);
  use(r.item, r.path);
  EXPECT_FALSE(room->holds(r.item));
  EXPECT_FALSE(shown("storagedevice.stobj" + std::to_string(r.item)));
  EXPECT_TRUE(room->holds(wrong));
  EXPECT_EQ(room->slot(1)->props().getInt("objectId"), wrong);
  EXPECT_TRUE(room->flag(used));
  EXPECT_EQ(frameOf(r.clip), r.frame);
  EXPECT_EQ(shell->ads, r.advert ? 1 : 0);
  EXPECT_EQ(room->dummy(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Level4, Rules, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return "spot" + std::to_string(info.param.spot); });

}  // namespace level4test
