#include "fixture.h"

namespace level2test {

namespace {

// Every pause leaves the overlay shown, and one made while it was hidden turns the sound icon
// off; resume hides it and leaves the icon; the mute button changes nothing.
TEST_F(Level2, PauseShowsTheOverlayEveryTime) {
  press("mute_mc");
  EXPECT_EQ(frameOf("mute_mc.mute"), 1);
  press("pause_mc");
  EXPECT_TRUE(shown("pause_bg_mc"));
  EXPECT_EQ(frameOf("mute_mc.mute"), 2);
  press("pause_mc");
  EXPECT_TRUE(shown("pause_bg_mc"));
  ASSERT_TRUE(tap("pause_bg_mc.play_mc"));
  EXPECT_FALSE(shown("pause_bg_mc"));
  EXPECT_EQ(frameOf("mute_mc.mute"), 2);
  EXPECT_EQ(shell->stops, 0);  // the clock counts on
}

// Home shows the confirmation over the backdrop; no hides both; yes leaves for "endpage" 300 ms
// later without a score, the clock running.
TEST_F(Level2, HomeLeadsToTheEndFrameWithoutAScore) {
  press("home_mc");
  EXPECT_TRUE(shown("panel_mc") && shown("homeup_mc") && shown("invent_mc"));
  EXPECT_DOUBLE_EQ(at("homeup_mc")->x(), 372);
  EXPECT_DOUBLE_EQ(at("homeup_mc")->y(), 265);
  click("homeup_mc.no_btn");
  EXPECT_FALSE(shown("panel_mc") || shown("homeup_mc") || shown("invent_mc"));
  press("home_mc");
  click("homeup_mc.yes_btn");
  EXPECT_FALSE(shown("homeup_mc"));
  EXPECT_TRUE(shown("panel_mc"));
  wait(299);
  EXPECT_EQ(view(), "pg1");
  wait(1);
  EXPECT_EQ(view(), "endpage");
  wait(1000);
  EXPECT_EQ(shell->scores, 0);
  EXPECT_EQ(shell->escapes, 0);
  EXPECT_EQ(shell->stops, 0);
}

}  // namespace

}  // namespace level2test
