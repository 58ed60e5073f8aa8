#include "fixture.h"

namespace level1test {

// Selection is alpha 0.4 alone; the previous icon returns to 1; the use flags name the one use
// that expects the item.
TEST_F(Level1, SelectingMarksTheIconByAlphaAlone) {
  take(4);
  take(11);
  select(4);
  select(11);
  EXPECT_DOUBLE_EQ(room->icon(4)->alpha(), 1);
  EXPECT_DOUBLE_EQ(room->icon(11)->alpha(), 0.4);
  EXPECT_TRUE(room->icon(11)->filters.empty());
  EXPECT_EQ(room->dummy, 11);
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(room->flag("hi" + std::to_string(k)), k == 5) << k;
}

// An item panel opens at once at (613, 369), hides its icon, shows the blocker and the shell's
// cover; a second panel item is then only selected. Closing shows the icon at scale and alpha 1
// with the content's state, and leaves the selection.
TEST_F(Level1, PanelsOpenAtOnceAndCloseWithTheContentsState) {
  take(8);
  take(9);
  select(8);
  EXPECT_DOUBLE_EQ(at("panel1")->x(), 613);
  EXPECT_DOUBLE_EQ(at("panel1")->y(), 369);
  EXPECT_FALSE(room->icon(8)->visible());
  EXPECT_TRUE(shown("panel_stop_mc"));
  EXPECT_TRUE(shell->ophide);
  EXPECT_TRUE(room->pc);
  for (int k = 1; k <= 18; ++k) EXPECT_FALSE(room->flag("hi" + std::to_string(k))) << k;
  select(9);
  EXPECT_DOUBLE_EQ(at("panel2")->y(), 1200);
  EXPECT_TRUE(room->icon(9)->visible());
  press("panel1.roll.roll_mc");
  EXPECT_TRUE(room->flag("a8"));
  room->icon(8)->setScaleX(0.5);
  press("panel1.close1");
  EXPECT_FALSE(room->pc);
  EXPECT_DOUBLE_EQ(at("panel1")->x(), 599.45);
  EXPECT_DOUBLE_EQ(at("panel1")->y(), 1200);
  EXPECT_TRUE(room->icon(8)->visible());
  EXPECT_DOUBLE_EQ(room->icon(8)->scaleX(), 1);
  EXPECT_DOUBLE_EQ(room->icon(8)->alpha(), 1);
  EXPECT_EQ(frameOf("inventory.obj8"), 2);
  EXPECT_FALSE(shown("panel_stop_mc"));
  EXPECT_FALSE(shell->ophide);
  EXPECT_EQ(room->dummy, 9);
}

// Closing panel 2 after item 14 was taken from it does not bring item 9 back.
TEST_F(Level1, APanelsFollowUpKeepsItsItemAway) {
  take(9);
  select(9);
  press("panel2.object14");
  EXPECT_TRUE(room->flag("n14"));
  press("panel2.close2");
  EXPECT_FALSE(room->icon(9)->visible());
  EXPECT_FALSE(room->inventory.holds(9));
}

// Closing panel 4 while the crown is mid-run leaves icon 20 on its frame; the crown runs on to
// frame 5 out of view, and item 21 is there when the panel opens again.
TEST_F(Level1, TheCrownRunsOnInAClosedPanel) {
  take(20);
  take(3);
  room->setFlag("a4");
  select(20);
  useOn(3, "panel4.crown_mc.crown");
  wait(300);
  ASSERT_EQ(frameOf("panel4.crown_mc"), 4);
  press("panel4.close4");
  EXPECT_EQ(frameOf("inventory.obj20"), 1);
  wait(300);
  EXPECT_EQ(frameOf("panel4.crown_mc"), 5);
  select(20);
  EXPECT_TRUE(shown("panel4.crown_mc.object21"));
  press("panel4.close4");
  EXPECT_EQ(frameOf("inventory.obj20"), 5);
}

}  // namespace level1test
