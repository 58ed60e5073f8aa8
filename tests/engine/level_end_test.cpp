#include "fixture.h"

namespace enginetest {

TEST_F(Tiny, FinalViewScoresAtOnceAndShowsEscapePage400msLater) {
  shell->hosted = kLevel;
  room->showView("zoom12");
  EXPECT_FALSE(shown("back_btn"));
  EXPECT_EQ(shell->levels, (std::vector<int>{kLevel, kLevel}));
  expectEndThenPage();
}

// A room the shell no longer holds reaches no shell; the move to "escapepage" and the hiding of
// the options button need the level host on show with this level; what the end already stored
// stays.
TEST_F(Tiny, LateEndStepsReachOnlyTheShellThatStillShowsTheirLevel) {
  constexpr int kOther = 15;  // a downloaded level
  struct Case {
    const char* what;
    bool replacedBeforeEnd, replacedAfterEnd, hostShown, hostLeftAfterEnd;
    int hostedAtEnd, hostedAfterEnd;  // the level the host shows at the final view, 400 ms later
    int scores, optionsHidden, escapes;
  } cases[] = {
      {"held throughout", false, false, true, false, kLevel, kLevel, 1, 1, 1},
      {"replaced during the 400 ms", false, true, true, false, kLevel, kLevel, 1, 1, 0},
      {"replaced before the final view", true, false, true, false, kLevel, kLevel, 0, 0, 0},
      {"shell left the level host", false, false, false, false, kLevel, kLevel, 1, 0, 0},
      {"shell left the level host during the 400 ms", false, false, true, true, kLevel, kLevel, 1, 1, 0},
      {"host runs a downloaded level", false, false, true, false, kOther, kOther, 1, 0, 0},
      {"host moved on to a downloaded level in the 400 ms", false, false, true, false, kLevel, kOther, 1, 1, 0},
  };
  for (auto& c : cases) {
    *shell = roomkit::StandInShell{};
    renew();
    shell->host = c.hostShown;
    shell->hosted = c.hostedAtEnd;
    auto other = std::make_shared<stage::Shape>();
    if (c.replacedBeforeEnd) shell->current = other.get();
    room->showView("zoom12");
    if (c.replacedAfterEnd) shell->current = other.get();
    if (c.hostLeftAfterEnd) shell->host = false;
    shell->hosted = c.hostedAfterEnd;
    wait(400);
    EXPECT_EQ(shell->scores, c.scores) << c.what;
    EXPECT_EQ(shell->incs, c.scores) << c.what;
    EXPECT_EQ(shell->optionsHidden, c.optionsHidden) << c.what;
    EXPECT_EQ(shell->escapes, c.escapes) << c.what;
  }
}

TEST_F(Tiny, AReplacedRoomStartsNoClockAndTouchesNoCover) {
  auto old = room;
  renew();  // the shell now holds the new room
  shell->ophide = true;
  old->showView("zoom4");
  old->showView("bg1");
  wait(10);
  EXPECT_TRUE(shell->ophide);
  EXPECT_EQ(shell->clocks, 2);
}

// The end's delay is the room's own, and a room without a final view ends only by a step.
TEST_F(Tiny, TheEndDelayAndTheFinalViewAreTheRooms) {
  cfg.endDelay = 1000;
  renew();
  room->showView("zoom12");
  expectEndThenPage(1000);
  cfg.finalView = "";
  renew();
  room->showView("zoom12");
  wait(1000);
  EXPECT_EQ(shell->scores, 1);
  room->finishLevel();
  wait(1000);
  EXPECT_EQ(shell->scores, 2);
  EXPECT_EQ(shell->escapes, 2);
}

}  // namespace enginetest
