/*
 * Checks where level 8's views lead by back button, hotspot and view button, and what entering a
 * view sets or restores. The tests mostly enter views directly with showView, then press or tap
 * and compare the label now shown. Flags set beforehand stand for progress in the level: they
 * reveal the exit's hotspot, retire view buttons and choose a clip's frame.
 */
#include "fixture.h"

namespace level8test {

// Every close-up's back target, entered by hotspot, view button or code alike.
TEST_F(Level8, BackFromEveryCloseUpLeadsToItsParentView) {
  const std::pair<const char*, const char*> targets[] = {
      {"zoom3", "bg1"},    {"zoom5", "bg1"},    {"zoom6", "zoom5"},  {"zoom7", "bg1"},
      {"zoom8", "zoom7"},  {"zoom11", "bg1"},   {"zoom12", "bg1"},   {"zoom13", "bg1"},
      {"zoom14", "bg1"},   {"zoom15", "zoom14"}, {"zoom17", "bg1"},  {"zoom20", "bg1"},
      {"zoom21", "bg1"},   {"zoom22", "bg1"},   {"zoom23", "bg1"},   {"zoom30", "bg1"},
      {"zoom31", "zoom2"}, {"zoom33", "zoom2"}, {"zoom35", "zoom31"}, {"zoom36", "zoom31"},
      {"zoom37", "zoom2"},
  };
  for (auto& [label, back] : targets) {
    // A fresh room enters the view directly, so the target cannot come from earlier visits:
    // "zoom36" leads to "zoom31" though "zoom35" was never shown.
    renew();
    room->showView(label);
    EXPECT_TRUE(shown("back_btn")) << label;
    press("back_btn");
    EXPECT_EQ(view(), back) << label;
  }
}

TEST_F(Level8, HotspotsOpenTheirViewsFromTheRoomViewAndFromZoom2) {
  // Indexed by hotspot number; the empty entry at 0 lines hit1 up with "zoom3" and hit13 with
  // "zoom31".
  const char* const bg1array[] = {"",       "zoom3",  "zoom5",  "zoom7",  "zoom11", "zoom12",
                                  "zoom13", "zoom14", "zoom17", "zoom20", "zoom22", "zoom23",
                                  "zoom30", "zoom31", "zoom33", "zoom37"};
  for (int n = 1; n <= 15; ++n) {
    renew();
    // Without this flag hit15 stays hidden and its tap could not succeed.
    room->setFlag("open10");
    if (n >= 13) room->showView("zoom2");
    ASSERT_TRUE(tap("hit" + std::to_string(n))) << n;
    EXPECT_EQ(view(), bg1array[n]) << n;
  }
}

TEST_F(Level8, Zoom2ShowsNoBackButtonAndLeadsBackByItsButton) {
  // "zoom30" shows the back button, so "zoom2" has to hide it; the last back target must be "bg1",
  // not the view just left.
  room->showView("zoom30");
  room->showView("zoom2");
  EXPECT_FALSE(shown("back_btn"));
  EXPECT_FALSE(shown("hit15"));  // the exit only after the game is won
  EXPECT_EQ(room->backarray.items().back(), "bg1");
  click("zss1");
  EXPECT_EQ(view(), "bg1");
  room->setFlag("open10");
  room->showView("zoom2");
  EXPECT_TRUE(shown("hit15"));
}

TEST_F(Level8, ViewButtonsLeadToThePuzzlesUntilTheyAreSolved) {
  struct Case {
    const char *label, *to, *solved;
  } cases[] = {{"zoom5", "zoom6", "open4"}, {"zoom7", "zoom8", "open5"}, {"zoom14", "zoom15", "open6"}};
  for (auto& c : cases) {
    renew();
    room->showView(c.label);
    click("zss1");
    EXPECT_EQ(view(), c.to) << c.label;
    room->setFlag(c.solved);
    room->showView(c.label);
    EXPECT_FALSE(shown("zss1")) << c.label;
  }
  // Relies on the loop's last case, which leaves "zoom14" showing with open6 set.
  EXPECT_EQ(frameOf("box"), 2);  // "zoom14" once the path puzzle is solved
}

TEST_F(Level8, EntriesSetAndRestoreFromTheFlags) {
  room->showView("zoom3");
  EXPECT_TRUE(room->flag("cl1"));
  room->showView("zoom36");
  EXPECT_TRUE(room->flag("open10"));
  room->showView("zoom23");
  ASSERT_TRUE(tap("thing21"));
  EXPECT_EQ(room->holds(21), true);
  room->showView("zoom23");
  EXPECT_FALSE(shown("thing21"));
  room->setFlag("use10");
  room->showView("bg1");
  EXPECT_FALSE(shown("thing21"));  // the picture of item 21
  EXPECT_EQ(frameOf("man"), 6);
}

TEST_F(Level8, TheLevelEndsOnZoom38) {
  room->showView("zoom37");
  // Taken after "zoom37" is entered, so that only a push by "zoom38" itself could change the size.
  auto pushed = room->backarray.size();
  room->showView("zoom38");
  EXPECT_FALSE(shown("back_btn"));
  EXPECT_EQ(room->backarray.size(), pushed);
  EXPECT_EQ(shell->optionsHidden, 1);
  EXPECT_EQ(shell->incs, 1);
  wait(400);
  EXPECT_EQ(shell->escapes, 1);
  EXPECT_EQ(shell->levels, (std::vector<int>{8, 8, -8}));  // clock, score, cancelled again
}

}  // namespace level8test
