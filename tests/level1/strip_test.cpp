#include "fixture.h"

namespace level1test {

// The next arrow keeps its start alpha 0.58 until slot 5 or 6 holds an item, is disabled at 0.5
// with five items and enabled once slot 6 holds one.
TEST_F(Level1, TheNextArrowWaitsForTheFifthItemAndOpensWithTheSixth) {
  struct Case {
    int items;
    double alpha;
    bool covered;
  } cases[] = {{1, 0.58, true}, {4, 0.58, true}, {5, 0.5, true}, {6, 1, false}, {7, 1, false}};
  int held = 0;
  for (auto& c : cases) {
    while (held < c.items) take(++held);
    EXPECT_DOUBLE_EQ(nextAlpha(), c.alpha) << c.items;
    EXPECT_EQ(nextCovered(), c.covered) << c.items;
  }
  EXPECT_EQ(slots(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

// On page 2 the eleventh item enables the next arrow at once; page 3 shows it alone, with the
// next arrow disabled at 0.58; going back places slots 6 to 10 again.
TEST_F(Level1, TheThirdPageHoldsTheEleventhItem) {
  for (int n = 1; n <= 10; ++n) take(n);
  press("next_inv");
  EXPECT_EQ(room->inventory.scount1, 1);
  EXPECT_FALSE(shown("phit"));
  EXPECT_TRUE(nextCovered());
  take(11);
  EXPECT_FALSE(nextCovered());
  EXPECT_DOUBLE_EQ(nextAlpha(), 1);
  press("next_inv");
  EXPECT_DOUBLE_EQ(nextAlpha(), 0.58);
  EXPECT_TRUE(nextCovered());
  auto* first = room->inventory.slot(1);
  EXPECT_DOUBLE_EQ(room->icon(11)->x(), room->inventory.xpos[1]);
  EXPECT_DOUBLE_EQ(first->y(), -428.6);
  press("prev_inv");
  press("prev_inv");
  EXPECT_TRUE(shown("phit"));
  EXPECT_DOUBLE_EQ(at("prev_inv")->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(room->icon(1)->x(), room->inventory.xpos[1]);
  EXPECT_DOUBLE_EQ(room->icon(6)->x(), room->inventory.xpos[6]);
}

// Use 6 takes items 8 and 10 before it packs once: with both in front, a double gap stays until
// the next pick-up fills the first slot and the items behind move up.
TEST_F(Level1, UseSixLeavesADoubleGapThatTheNextPickUpCloses) {
  for (int n : {8, 10, 1, 2}) take(n);
  room->setFlag("a8");
  show("page8");
  useOn(10, "cat_mc");
  EXPECT_TRUE(room->flag("h6"));
  EXPECT_EQ(slots(), (std::vector<int>{0, 0, 1, 2}));
  take(4);
  EXPECT_EQ(slots(), (std::vector<int>{4, 1, 2}));
  EXPECT_EQ(slotOf(2), 3);
  EXPECT_DOUBLE_EQ(room->icon(2)->x(), room->inventory.xpos[3]);
}

// A use on page 2 that empties slot 6 leaves the page empty with the previous arrow enabled;
// the next pick-up lands in slot 6 on that page.
TEST_F(Level1, APageEmptiedByAUseTakesTheNextPickUp) {
  for (int n : {1, 2, 3, 5, 7, 4}) take(n);
  press("next_inv");
  show("page4");
  useOn(4, "chair_mc");
  EXPECT_EQ(slots(), (std::vector<int>{1, 2, 3, 5, 7}));
  EXPECT_FALSE(shown("phit"));
  EXPECT_TRUE(nextCovered());
  take(6);
  EXPECT_EQ(itemIn(6), 6);
  EXPECT_DOUBLE_EQ(room->icon(6)->x(), room->inventory.xpos[1]);
}

// Picking items 14, 20 and 21 takes items 9, 5 and 20 out, once each.
TEST_F(Level1, PickUpsTakeTheirPanelsItemsAway) {
  struct Case {
    int taken, removed;
    const char* latch;
  } cases[] = {{14, 9, "e1"}, {20, 5, "e2"}, {21, 20, "e3"}};
  take(9);
  take(5);
  for (auto& c : cases) {
    ASSERT_TRUE(room->inventory.holds(c.removed)) << c.taken;
    take(c.taken);
    EXPECT_FALSE(room->inventory.holds(c.removed)) << c.taken;
    EXPECT_FALSE(room->icon(c.removed)->visible()) << c.taken;
    EXPECT_TRUE(room->flag(c.latch)) << c.taken;
  }
  EXPECT_EQ(slots(), (std::vector<int>{14, 21}));
}

// A full strip refuses the item: the pick-up stays, its flag unset, and no slot past 15 is used.
TEST_F(Level1, AFullStripRefusesThePickUp) {
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16}) take(n);
  auto* p = named("object17");
  room->wirePickup(p);
  stage::Input::dispatch(stage::Ev::PointerDown, p, {});
  flush();
  EXPECT_TRUE(p->visible());
  EXPECT_FALSE(room->flag("n17"));
  EXPECT_EQ(slotOf(17), 0);
  EXPECT_EQ(slots().size(), 15u);
}

// Item 4 is both a copy on the room view and a pick-up in its holder: taken, both copies hide.
TEST_F(Level1, ItemFourHidesOnTheRoomViewOnceTaken) {
  show("page2");
  ASSERT_TRUE(tap("holder_mc.object4"));
  EXPECT_TRUE(room->flag("n4"));
  show("bg1");
  EXPECT_FALSE(shown("object4"));
  EXPECT_FALSE(shown("holder_mc.object4"));
}

}  // namespace level1test
