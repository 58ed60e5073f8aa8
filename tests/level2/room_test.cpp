#include <gtest/gtest.h>

#include "fixture.h"

namespace level2test {

namespace {

using levels::l2::glowvar;
using levels::l2::glowVarh;

// Every hotspot opens its view, and back from every close-up leads to its wall, also from a
// second-level close-up and from one reached by code.
TEST_F(Level2, HotspotsOpenTheirViewsAndBackLeadsToTheWall) {
  struct Case {
    std::vector<std::string> taps;  // from "pg1"; "turn" is the wall-1 button
    std::string view, wall;
  };
  const std::vector<Case> cases{
      {{"hit1"}, "s5", "pg1"},          {{"hit2"}, "s1", "pg1"},        {{"hit2", "hits1"}, "s2", "pg1"},
      {{"hit3"}, "s3", "pg1"},          {{"hit4"}, "s7", "pg1"},        {{"hit5", "hits11"}, "s12", "pg1"},
      {{"turn", "hit1", "hits8"}, "s9", "pg2"}, {{"turn", "hit7", "hits4"}, "s15", "pg2"},
      {{"turn", "hit4"}, "s6", "pg2"},  {{"turn", "hit6", "hits14"}, "s13", "pg2"},
  };
  for (const Case& c : cases) {
    renew();
    for (const std::string& t : c.taps) ASSERT_TRUE(tap(t == "turn" ? "backbutton" : t)) << t;
    EXPECT_EQ(view(), c.view);
    ASSERT_TRUE(tap("back_btn"));
    EXPECT_EQ(view(), c.wall);
  }
  renew();
  room->showView("s10");  // the roller's clue button, from code
  wait(10);
  EXPECT_TRUE(room->flag("ph28"));
  ASSERT_TRUE(tap("back_btn"));
  EXPECT_EQ(view(), "pg2");
  ASSERT_TRUE(tap("pre_btn"));
  EXPECT_EQ(view(), "pg1");
}

// The clock starts once per room, the slots are recorded once; a second entry of "pg1"
// re-wires and restores.
TEST_F(Level2, TheStartRunsOnce) {
  EXPECT_EQ(shell->clocks, 1);
  room->setFlag("ph2");
  room->setFlag("ph25");
  go("pg2");
  go("pg1");
  EXPECT_EQ(shell->clocks, 1);
  EXPECT_EQ(frameOf("bulb"), 2);
  EXPECT_EQ(frameOf("man"), 4);
  EXPECT_FALSE(shown("panel_mc"));
  EXPECT_DOUBLE_EQ(at("next_inv")->alpha(), 0.58);
}

// Removal requests are served in order; mi16 and mi17 only as a pair; a request for an item
// not held clears itself; each removal packs the strip.
TEST_F(Level2, RemovalRequestsAreServedInOrderAndInPairs) {
  pick({4, 2, 3, 5, 7, 6});
  EXPECT_EQ(slots(), (std::vector<int>{4, 2, 3, 5, 7, 6}));
  room->setFlag("mi8");  // item 2
  room->setFlag("mi1");  // item 4
  room->setFlag("mi16");  // item 3, waiting for mi17
  room->moveinventory();
  EXPECT_EQ(slots(), (std::vector<int>{3, 5, 7, 6}));
  EXPECT_FALSE(room->flag("mi1") || room->flag("mi8"));
  EXPECT_TRUE(room->flag("mi16"));
  EXPECT_FALSE(shown("inventory.obj4"));
  room->request(4);  // item 7
  EXPECT_EQ(slots(), (std::vector<int>{3, 5, 6}));
  room->request(17);  // with mi16: item 3, and item 7 already gone
  EXPECT_EQ(slots(), (std::vector<int>{5, 6}));
  EXPECT_FALSE(room->flag("mi16") || room->flag("mi17"));
  room->request(9);  // item 13, never picked up
  EXPECT_FALSE(room->flag("mi9"));
  EXPECT_EQ(slots(), (std::vector<int>{5, 6}));
}

// A full strip refuses the pick-up, which stays.
TEST_F(Level2, AFullStripRefusesThePickUp) {
  for (int n = 1; n <= 17; ++n)
    if (n != 11 && n != 16) take(n);
  ASSERT_EQ(slots().size(), 15u);
  auto* p = named("object16");
  room->wirePickup(p);
  stage::Input::dispatch(stage::Ev::PointerDown, p, {});
  flush();
  EXPECT_TRUE(p->visible());
  EXPECT_FALSE(room->flag("n16"));
}

// The selected icon is dimmed with the magenta glow; the one before keeps the pale glow; a
// use leaves the selection, the wall buttons drop its look and the plain flags only.
TEST_F(Level2, SelectionGlows) {
  pick({2, 4});
  select(2);
  EXPECT_DOUBLE_EQ(icon(2)->alpha(), 0.4);
  EXPECT_EQ(glows(2), std::vector<stage::Glow>{glowVarh});
  EXPECT_TRUE(room->flag("h2"));
  select(4);
  EXPECT_EQ(glows(2), std::vector<stage::Glow>{glowvar});
  EXPECT_DOUBLE_EQ(icon(2)->alpha(), 1);
  EXPECT_FALSE(room->flag("h2"));
  EXPECT_TRUE(room->flag("h4"));
  EXPECT_TRUE(icon(3)->filters.empty());
  room->request(1);  // item 4 used: the selection stays
  EXPECT_TRUE(room->flag("h4"));
  EXPECT_EQ(room->dummyObj, 4);
  ASSERT_TRUE(tap("backbutton"));
  EXPECT_FALSE(room->flag("h4"));
  EXPECT_EQ(glows(4), std::vector<stage::Glow>{glowvar});
  EXPECT_EQ(room->dummyObj, 4);
}

// The chart (item 11) opens panel 4 beside the slots; its map takes item 3 and sets ph19 600 ms
// later; closing shows item 3 again. Panels 4 and 6 leave the options cover alone.
TEST_F(Level2, TheChartTakesItem3) {
  take(3);
  ASSERT_TRUE(tap("inventory.obj11"));
  EXPECT_TRUE(room->panel);
  EXPECT_TRUE(shown("panel_mc"));
  EXPECT_FALSE(shell->ophide);
  ASSERT_TRUE(tap("panel4_mc.chart2"));
  EXPECT_EQ(frameOf("panel4_mc.chart2"), 2);
  select(3);
  ASSERT_TRUE(tap("panel4_mc.chart2.map1"));
  EXPECT_FALSE(shown("inventory.obj3"));
  wait(599);
  EXPECT_FALSE(room->flag("ph19"));
  wait(2);
  EXPECT_TRUE(room->flag("ph19"));
  EXPECT_EQ(frameOf("panel4_mc.chart2"), 5);
  ASSERT_TRUE(tap("panel4_mc.close4"));
  EXPECT_FALSE(room->panel);
  EXPECT_TRUE(shown("inventory.obj3"));
  EXPECT_EQ(frameOf("inventory.obj11"), 2);
}

// With the clue complete and the pieces at 2, 1, 3, the first tap of a pair solves the swap
// puzzle: the advert at once, 300 ms later item 14 out, ph23 and "s1" with its box open.
TEST_F(Level2, TheSwapPuzzleSolvesOnTheFirstTapOfAPair) {
  take(14);
  go("s2");
  for (int k : {1, 2, 1, 3}) press("puzz" + std::to_string(k));
  EXPECT_EQ(shell->ads, 0);
  room->setFlag("ph22");
  press("puzz2");
  EXPECT_EQ(shell->ads, 1);
  EXPECT_EQ(view(), "s2");
  wait(300);
  EXPECT_EQ(view(), "s1");
  EXPECT_TRUE(room->flag("ph23"));
  EXPECT_FALSE(room->inventory.holds(14));
  EXPECT_EQ(frameOf("box"), 2);
  EXPECT_FALSE(shown("hits1"));
}

// The dials answer only 300 ms after the puzzle is made.
TEST_F(Level2, TheDialsAnswerAfter300ms) {
  go("s12");
  press("puzzle.s1");
  EXPECT_EQ(frameOf("puzzle.s1"), 1);
  wait(300);
  press("puzzle.s1");
  EXPECT_EQ(frameOf("puzzle.s1"), 2);
}

// The wheel solved: items 3 and 7 out, "s14", the door open and the level over 800 ms later.
TEST_F(Level2, TheWheelEndsTheLevel) {
  pick({3, 7});
  room->setFlag("ph19");
  room->setFlag("ph30");
  go("s13");
  for (const char* p : {"wheel.btn2.b2", "wheel.btn1.b1", "wheel.btn2.b2", "wheel.btn1.b1"}) press(p);
  wait(900);
  EXPECT_EQ(view(), "s14");
  EXPECT_TRUE(slots().empty());
  EXPECT_EQ(frameOf("finaldoor"), 2);
  wait(400);
  EXPECT_EQ(view(), "s16");
  EXPECT_EQ(shell->scores, 1);
  EXPECT_EQ(shell->optionsHidden, 1);
  wait(400);
  EXPECT_EQ(shell->escapes, 1);
}

// A late step of a replaced room reaches neither the shell nor the new room.
TEST_F(Level2, AReplacedRoomsLateStepsDoNothing) {
  room->setFlag("ph31");
  go("s14");
  auto old = room;
  renew();
  wait(1000);
  EXPECT_EQ(shell->escapes, 0);
  EXPECT_EQ(shell->scores, 0);
  EXPECT_FALSE(room->flag("ph31"));
}

}  // namespace

}  // namespace level2test

namespace level2test {

namespace {

// A swing of the hand man cut off by leaving leaves ph9 set; the eye man's far copy on "pg2"
// then plays the knife on (frames 2, 3) and ends on frame 2 with ph9 cleared.
TEST_F(Level2, TheKnifeLoopOnTheWallEndsAnUnfinishedSwing) {
  go("s15");
  ASSERT_TRUE(tap("handman.hand"));
  EXPECT_TRUE(room->flag("ph9"));
  go("pg2");  // the dropped hand man's step changes no frame, so nothing ends the swing
  const std::vector<std::pair<stage::Ms, int>> frames{{0, 1}, {500, 2}, {500, 3}, {500, 2}, {2000, 2}};
  for (auto [ms, f] : frames) {
    wait(ms);
    EXPECT_EQ(frameOf("man3"), f) << ms;
    if (f == 3) {
      EXPECT_TRUE(room->flag("ph9"));
    }
  }
  EXPECT_FALSE(room->flag("ph9"));
}

}  // namespace

}  // namespace level2test

namespace level2test {

namespace {

// The nose ignores a tap with another item or none; given item 4 it takes it at once, and left
// right after the tap it still sets ph3 600 ms later, so the next entry shows item 5.
TEST_F(Level2, TheNoseFinishesItsStepsAfterItsViewWasLeft) {
  pick({2, 4});
  go("s5");
  ASSERT_TRUE(tap("nosebox.nose"));
  select(2);
  ASSERT_TRUE(tap("nosebox.nose"));
  EXPECT_EQ(frameOf("nosebox"), 1);
  EXPECT_TRUE(room->inventory.holds(2));
  select(4);
  ASSERT_TRUE(tap("nosebox.nose"));
  EXPECT_EQ(frameOf("nosebox"), 2);
  EXPECT_FALSE(room->inventory.holds(4));
  ASSERT_TRUE(tap("back_btn"));
  wait(599);
  EXPECT_FALSE(room->flag("ph3"));
  wait(1);
  EXPECT_TRUE(room->flag("ph3"));
  EXPECT_EQ(view(), "pg1");
  go("s5");
  EXPECT_EQ(frameOf("nosebox"), 4);
  ASSERT_TRUE(tap("nosebox.object5"));
  EXPECT_TRUE(room->inventory.holds(5));
}

}  // namespace

}  // namespace level2test
