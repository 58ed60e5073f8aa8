// Level 10's counted item: 14 coins counted up on icon 13 and in the count box, the hover that
// shows the box until all are held, and the coins spent one by one on the golden box.
#include "fixture.h"

namespace level10test {

struct Coins : Level10 {};

// Every coin raises both counts; icon 13 takes one slot; the 14th coin sets gvarr.
TEST_F(Coins, EveryCoinCountsOnTheIconAndInTheBox) {
  give(4);
  for (int n = 13; n <= 26; ++n) {
    coin(n);
    const std::string k = std::to_string(n - 12);
    EXPECT_TRUE(room->flag("g" + std::to_string(n))) << n;
    EXPECT_EQ(count(), k);
    EXPECT_EQ(box(), k);
    EXPECT_EQ(room->gvarr, n == 26) << n;
  }
  EXPECT_EQ(held(), (std::vector<int>{4, 13}));
}

// The count box shows while the pointer rests on icon 13 and hides when it leaves; once all
// coins are held the hover is gone; every entry to the room view hides the box.
TEST_F(Coins, TheHoverShowsTheBoxUntilAllCoinsAreHeld) {
  coin(13);
  hover(stage::Ev::RollOver);
  EXPECT_TRUE(shown("name_mc"));
  hover(stage::Ev::RollOut);
  EXPECT_FALSE(shown("name_mc"));
  // A press, as on a touch screen, shows it too.
  hover(stage::Ev::PointerDown);
  EXPECT_TRUE(shown("name_mc"));
  go("zoom3");
  go("bg1");
  EXPECT_FALSE(shown("name_mc"));
  for (int n = 14; n <= 26; ++n) coin(n);
  hover(stage::Ev::RollOver);
  hover(stage::Ev::PointerDown);
  EXPECT_FALSE(shown("name_mc"));
}

// With 13 coins the spot only drops the selection; with 14 each use lowers the icon's count
// (the box keeps 14), steps the golden box and ends, at the 14th, on frame 30 with the spot and
// icon 13 gone.
TEST_F(Coins, TheGoldenBoxTakesTheCoinsOneByOne) {
  give(1);
  for (int n = 13; n <= 25; ++n) coin(n);
  select(1);
  wait(500);
  use(13, "panel1.hitstobj1");
  EXPECT_EQ(count(), "13");
  EXPECT_EQ(frameOf("panel1.objj"), 1);
  coin(26);
  for (int k = 1; k <= 13; ++k) {
    use(13, "panel1.hitstobj1");
    EXPECT_FALSE(room->fix) << k;  // a coin spent, the item kept
    EXPECT_EQ(count(), std::to_string(14 - k));
    EXPECT_EQ(frameOf("panel1.objj"), 2 * k) << k;
    wait(100);
    EXPECT_EQ(frameOf("panel1.objj"), 2 * k + 1) << k;
  }
  EXPECT_EQ(box(), "14");
  use(13, "panel1.hitstobj1");
  EXPECT_TRUE(room->fix);
  wait(200);
  EXPECT_EQ(frameOf("panel1.objj"), 30);
  EXPECT_FALSE(shown("panel1.hitstobj1"));
  EXPECT_FALSE(room->holds(13));
  EXPECT_EQ(frameOf("storagedevice.stobj1.obj1"), 32);
}

// Item 2 lent to the viewer: its icon hides in its kept slot, the next back press shows it
// again; once the dial lock released it the back press leaves it gone.
TEST_F(Coins, ItemTwoIsLentUntilTheLockIsSolved) {
  give(2);
  give(4);
  go("zoom20");
  use(2, "place7.hitstobj7");
  EXPECT_FALSE(room->fix);  // the slot kept: not used up
  EXPECT_FALSE(shown("storagedevice.stobj2"));
  EXPECT_EQ(objectId(1), 2);
  EXPECT_EQ(frameOf("place7"), 2);
  ASSERT_TRUE(tap("place7.zss1"));
  EXPECT_EQ(view(), "zoom21");
  EXPECT_TRUE(room->flag("cl2"));
  ASSERT_TRUE(tap("back_btn"));
  EXPECT_EQ(view(), "zoom20");
  EXPECT_TRUE(shown("storagedevice.stobj2"));
  EXPECT_EQ(frameOf("place7"), 1);
  room->flags.set("open2");
  room->freefun1();
  EXPECT_TRUE(room->fix);
  EXPECT_EQ(held(), (std::vector<int>{4}));
  ASSERT_TRUE(tap("back_btn"));
  EXPECT_FALSE(shown("storagedevice.stobj2"));
}

}  // namespace level10test
