#include <array>

#include "fixture.h"

namespace level3test {

using UseRules = Room3;

// The key leaves the strip with its sixth drawer, whatever the order; only when that last drawer
// is the one of spot 7 is an advert asked for.
TEST_F(UseRules, TheKeysSixthDrawerAsksForAnAdvertOnlyAtSpot7) {
  for (int last = 4; last <= 9; ++last) {
    renew();
    hold(5);
    for (int s = 4; s <= 9; ++s)
      if (s != last) useAt(5, s);
    EXPECT_TRUE(room->holds(5)) << last;
    EXPECT_EQ(shell->ads, 0) << last;
    useAt(5, last);
    EXPECT_FALSE(room->holds(5)) << last;
    EXPECT_EQ(shell->ads, last == 7 ? 1 : 0) << last;
    shell->ads = 0;
  }
}

// Whichever of the five parts goes in last, its fitting opens panel2 on item 18 and asks for one
// advert; the four before it change only their own pieces.
TEST_F(UseRules, TheFifthPartFittedOpensPanel2WhicheverItIs) {
  struct Part {
    int item, spot;
    const char* piece;
  };
  const std::array<Part, 5> parts{
      {{10, 10, "g2"}, {6, 25, "g6"}, {8, 26, "g4"}, {11, 27, "g5"}, {7, 28, "g3"}}};
  for (std::size_t last = 0; last < parts.size(); ++last) {
    renew();
    for (auto& p : parts) hold(p.item);
    for (std::size_t k = 0; k < parts.size(); ++k) {
      if (k == last) continue;
      press("storagedevice.stobj" + std::to_string(parts[k].item));
      press("panel2.hitstobj" + std::to_string(parts[k].spot));
      EXPECT_EQ(room->find(std::string("panel2.") + parts[k].piece)->alpha(), 1) << parts[k].piece;
    }
    EXPECT_EQ(frameOf("panel2"), 1) << last;
    EXPECT_EQ(shell->ads, 0) << last;
    press("storagedevice.stobj" + std::to_string(parts[last].item));
    press("panel2.hitstobj" + std::to_string(parts[last].spot));
    EXPECT_EQ(frameOf("panel2"), 2) << last;
    EXPECT_EQ(frameOf("storagedevice.stobj9"), 3) << last;
    EXPECT_EQ(room->find(std::string("storagedevice.stobj9.stobj18.") + parts[last].piece)->alpha(), 1);
    EXPECT_EQ(shell->ads, 1) << last;
    EXPECT_EQ(room->heldCount(), 0) << last;
    shell->ads = 0;
  }
}

// Items 19 and 20 go one to each switch, in either order: a switch past its first frame takes
// neither, and the item stays held for the other.
TEST_F(UseRules, EachSwitchTakesOneOfItems19And20OnItsFirstFrameOnly) {
  for (auto [first, second] : {std::pair{19, 20}, std::pair{20, 19}}) {
    renew();
    hold(19);
    hold(20);
    show("zoom22");
    press("storagedevice.stobj" + std::to_string(first));
    press("place2.hitstobj13");
    EXPECT_FALSE(room->holds(first));
    EXPECT_EQ(frameOf("place2"), 2);
    useAt(second, 13);
    EXPECT_TRUE(room->holds(second)) << second;
    EXPECT_EQ(room->dummy(), nullptr);
    show("zoom50");
    press("storagedevice.stobj" + std::to_string(second));
    press("place5.hitstobj30");
    EXPECT_FALSE(room->holds(second));
    EXPECT_EQ(frameOf("place5"), 2);
  }
}

// The room view's copy of the fish bowl opens on a click and takes items 1 and 2 as the bowl of
// "zoom3" does; the rules step no clip on the room view, and each view shows the new state when
// it is next entered.
TEST_F(UseRules, TheRoomViewsBowlTakesItsItemsAndEachViewCatchesUpOnEntry) {
  hold(1);
  hold(2);
  auto* opener = room->find("fishbowlbg.zs1");
  ASSERT_NE(opener, nullptr);
  stage::Input::dispatch(stage::Ev::Click, opener, opener->bounds(&rt.stage()).centre());
  EXPECT_EQ(frameOf("fishbowlbg"), 2);
  EXPECT_TRUE(room->flag("open5"));
  press("storagedevice.stobj1");
  press("fishbowlbg.hitstobj1");
  EXPECT_TRUE(room->flag("use1"));
  EXPECT_FALSE(room->holds(1));
  EXPECT_EQ(frameOf("fishbowlbg"), 2);
  show("zoom2");
  show("bg1");
  EXPECT_EQ(frameOf("fishbowlbg"), 3);
  press("storagedevice.stobj2");
  press("fishbowlbg.hitstobj2");
  EXPECT_TRUE(room->flag("use2"));
  EXPECT_FALSE(room->flag("open6"));  // the bowl on the room view did not step
  show("zoom3");
  EXPECT_EQ(frameOf("fishbowl"), 8);
  EXPECT_TRUE(room->find("fishbowl.thing3")->visible());
  press("fishbowl.thing3");
  EXPECT_TRUE(room->holds(3));
  show("bg1");
  EXPECT_EQ(frameOf("fishbowlbg"), 8);
  EXPECT_FALSE(room->find("fishbowlbg.thing3")->visible());
}

}  // namespace level3test
