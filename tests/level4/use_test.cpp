#include "fixture.h"

namespace level4test {

// Rules 2 and 3 drive the wood block that stands on the view shown, the close-up's or a copy:
// the blocker the use shows is hidden again at the end of that block's animation.
TEST_F(Level4, EveryWoodBlockTakesItsItemsAndNeverLeavesTheRoomBlocked) {
  const std::pair<const char*, const char*> views[] = {
      {"zoom5", "wood.woodin"}, {"zoom4", "woodout.wood.woodin"}, {"bg1", "woodout.wood.woodin"}};
  for (auto& [view, block] : views) {
    for (auto* f : {"use2", "use3"}) room->setFlag(f, false);
    room->setFlag("use1");
    give(3);
    give(4);
    go(view);
    std::string b = block;
    ASSERT_EQ(frameOf(b), 3) << view;
    use(3, b + ".hitstobj2");
    EXPECT_TRUE(shown("stop_mc")) << view;
    EXPECT_EQ(frameOf(b), 4) << view;
    wait(2000);
    EXPECT_EQ(frameOf(b), 9) << view;
    EXPECT_FALSE(shown("stop_mc")) << view;
    use(4, b + ".hitstobj3");
    wait(1600);
    EXPECT_EQ(frameOf(b), 14) << view;
    EXPECT_FALSE(shown("stop_mc")) << view;
    EXPECT_FALSE(room->holds(3) || room->holds(4)) << view;
    EXPECT_TRUE(shown(b + ".thing5")) << view;
  }
}

// Five coins, in any order and split over both slots: only the fifth opens the box and asks
// for an advert.
TEST_F(Level4, TheFifthCoinOpensTheCoinBoxWhicheverSlotTakesIt) {
  const std::vector<int> orders[] = {{5, 6, 7, 8, 9}, {9, 5, 8, 6, 7}, {7, 8, 9, 6, 5}};
  for (auto& order : orders) {
    for (auto* f : {"br1", "br2", "br3", "dr1", "dr2"}) room->setFlag(f, false);
    shell->ads = 0;
    go("zoom6");
    for (int coin : order) give(coin);
    for (std::size_t i = 0; i < order.size(); ++i) {
      int coin = order[i];
      use(coin, coin <= 6 ? "coinbox.silver.hitstobj5" : "coinbox.gold.hitstobj4");
      EXPECT_FALSE(room->holds(coin));
      EXPECT_EQ(frameOf("coinbox"), i == 4 ? 18 : 1) << i;
      EXPECT_EQ(shell->ads, i == 4 ? 1 : 0) << i;
    }
    EXPECT_TRUE(shown("coinbox.thing10"));
    go("bg1");
    EXPECT_EQ(frameOf("coinbox"), 18);
  }
}

// Spots 13 and 18 answer a tap with nothing selected on their own views, until spent.
TEST_F(Level4, BareTapsPlayTheKeyAndStirTheMonkeyUntilTheirSpotsAreSpent) {
  go("zoom15");
  ASSERT_TRUE(tap("hitstobj13"));
  for (int i = 0; i < 3; ++i) rt.tick();
  EXPECT_GT(frameOf("key1.key"), 1);
  for (int i = 0; i < 10; ++i) rt.tick();
  ASSERT_TRUE(tap("hitstobj13"));  // plays again from frame 1
  rt.tick();
  EXPECT_EQ(frameOf("key1.key"), 2);
  give(22);
  use(22, "hitstobj13");  // the wrong item only deselects
  EXPECT_TRUE(room->holds(22));
  EXPECT_FALSE(room->flag("use13"));
  EXPECT_EQ(frameOf("key1"), 1);

  go("zoom20");
  ASSERT_TRUE(tap("hitstobj18"));
  wait(800);
  EXPECT_EQ(frameOf("monkey"), 4);
  EXPECT_FALSE(room->flag("open16"));
  give(31);
  use(31, "hitstobj18");
  EXPECT_FALSE(shown("hitstobj18"));
  wait(2000);
  EXPECT_EQ(frameOf("monkey"), 10);
  EXPECT_TRUE(room->flag("open15"));
  go("zoom20");
  EXPECT_FALSE(shown("hitstobj18"));
  room->setFlag("open11");
  go("zoom15");
  EXPECT_FALSE(shown("hitstobj13"));
  EXPECT_EQ(frameOf("key1"), 7);
}

// Panels 7 and 8 always give their item back and set their gates; item 36 turns the ship's
// wheel only after panel 8 was opened, and then takes item 15 with it, once.
TEST_F(Level4, TheShipsWheelWaitsForItem15ToBeInspected) {
  give(15);
  give(35);
  give(36);
  for (int round = 0; round < 2; ++round)
    for (auto [item, panel] : {std::pair{35, 7}, std::pair{15, 8}}) {
      select(item);
      EXPECT_FALSE(shown("storagedevice.stobj" + std::to_string(item)));
      room->closefunc(panel);
      EXPECT_TRUE(shown("storagedevice.stobj" + std::to_string(item)));
      EXPECT_TRUE(room->holds(item));
    }
  EXPECT_TRUE(room->flag("pan12") && room->flag("pan10"));
  room->setFlag("pan10", false);
  go("zoom22");
  use(36, "hand.hand1.hand2.hitstobj22");
  EXPECT_TRUE(room->holds(36));
  EXPECT_EQ(frameOf("hand.hand1.hand2"), 1);
  room->setFlag("pan10");
  use(36, "hand.hand1.hand2.hitstobj22");
  EXPECT_EQ(held(), std::vector<int>{35});
  EXPECT_TRUE(room->flag("fr15"));
  EXPECT_FALSE(room->freefun(3));
  EXPECT_TRUE(shown("stop_mc"));
  wait(1399);
  EXPECT_EQ(room->currentLabel(), "zoom22");
  wait(1);
  EXPECT_EQ(room->currentLabel(), "zoom31");
  EXPECT_TRUE(room->flag("pan2"));
}

// After the ship's wheel has turned, the room view keeps its hotspots but they lead nowhere,
// and the engine wheel turns to its control mv, which leads to the exit view.
TEST_F(Level4, TheTurnedWheelLocksTheRoomView) {
  room->setFlag("pan2");
  go("zoom1");
  go("bg1");
  ASSERT_TRUE(tap("hit1"));
  EXPECT_EQ(room->currentLabel(), "bg1");
  EXPECT_FALSE(at("hit1")->buttonMode);
  wait(1200);
  EXPECT_EQ(frameOf("glass.engine.engine1.wheel"), 5);
  ASSERT_TRUE(tap("glass.engine.engine1.wheel.mv"));
  EXPECT_EQ(room->currentLabel(), "zoom31");
}

}  // namespace level4test
