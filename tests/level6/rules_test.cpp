// The road's gates and the two items of four uses: item 3 on the steel door and the skeleton,
// item 13 on the faces and the coin box's first socket.
#include "fixture.h"

namespace level6test {

// Item 3 on the skeleton's first spot only once item 4 has been examined, on each later spot
// only after the one before; refused, it is only deselected.
TEST_F(Level6, TheSkeletonsSpotsOpenInTurn) {
  const struct {
    int spot;
    const char* gate;
    const char* done;
  } spots[] = {{13, "open20", "dr2"}, {14, "use13", "dr3"}, {15, "use14", "dr4"}};
  for (auto& s : spots)
    for (bool open : {false, true}) {
      SCOPED_TRACE(std::to_string(s.spot) + (open ? " open" : " shut"));
      renew();
      take(3);
      if (open) room->setFlag(s.gate);
      useAt(3, s.spot);
      EXPECT_EQ(room->flag(s.done), open);
      EXPECT_EQ(room->flag("use" + std::to_string(s.spot)), open);
      EXPECT_EQ(held(), std::vector<int>{3});
      EXPECT_EQ(room->dummy(), nullptr);
    }
}

// Each item stays through three of its uses and leaves at the fourth, whichever spot is last.
TEST_F(Level6, ItemsOfFourUsesLeaveAtTheLastWhicheverSpotItIs) {
  const struct {
    int item;
    std::vector<int> spots;
    std::vector<const char*> done;
  } items[] = {{3, {2, 13, 14, 15}, {"dr1", "dr2", "dr3", "dr4"}},
               {13, {6, 7, 8, 9}, {"br2", "br3", "br4", "br5"}}};
  for (auto& it : items)
    for (std::size_t last = 0; last < it.spots.size(); ++last) {
      SCOPED_TRACE(std::to_string(it.item) + " last on " + std::to_string(it.spots[last]));
      renew();
      for (const char* g : {"open20", "use13", "use14"}) room->setFlag(g);
      take(it.item);
      for (std::size_t k = 0; k < it.spots.size(); ++k) {
        if (k == last) continue;
        useAt(it.item, it.spots[k]);
        EXPECT_EQ(held(), std::vector<int>{it.item}) << it.spots[k];
      }
      useAt(it.item, it.spots[last]);
      EXPECT_EQ(held(), std::vector<int>{});
    }
}

// The skeleton's completion moves the player to "zoom5" from wherever they are 1200 ms later.
TEST_F(Level6, TheFinishedSkeletonLeadsToTheDoorFromAnyView) {
  for (const char* f : {"dr1", "dr2", "dr3", "use13", "use14"}) room->setFlag(f);
  take(3);
  go("zoom21");
  use(3, "skeliton.hitstobj15");
  EXPECT_TRUE(room->flag("open10"));
  tap("back_btn");
  EXPECT_EQ(view(), "bg1");
  const int ads = shell->ads;
  wait(1190);
  EXPECT_EQ(view(), "bg1");
  wait(10);
  EXPECT_EQ(view(), "zoom5");
  EXPECT_EQ(frameOf("door"), 5);
  EXPECT_TRUE(room->flag("fr15"));
  EXPECT_EQ(shell->ads, ads + 1);
}

}  // namespace level6test
