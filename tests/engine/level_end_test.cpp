#include "fixture.h"

namespace enginetest {

TEST_F(Level3, FinalViewScoresAtOnceAndShowsEscapePage400msLater) {
  room->showView("zoom51");
  EXPECT_FALSE(room->child("back_btn")->visible());
  EXPECT_EQ(shell->optionsHidden, 1);
  EXPECT_EQ(shell->scores, 1);
  EXPECT_EQ(shell->incs, 1);
  EXPECT_EQ(shell->levels, (std::vector<int>{3, 3}));
  wait(399);
  EXPECT_EQ(shell->escapes, 0);
  wait(1);
  EXPECT_EQ(shell->escapes, 1);
}

// A room the shell no longer holds reaches no shell; the move to "escapepage" and the hiding of
// the options button need the level host on show with this level; what the end already stored
// stays.
TEST_F(Level3, LateEndStepsReachOnlyTheShellThatStillShowsTheirLevel) {
  struct Case {
    const char* what;
    bool replacedBeforeEnd, replacedAfterEnd, hostShown, hostLeftAfterEnd;
    int hostedAtEnd, hostedAfterEnd;  // the level the host shows at the final view, 400 ms later
    int scores, optionsHidden, escapes;
  } cases[] = {
      {"held throughout", false, false, true, false, 3, 3, 1, 1, 1},
      {"replaced during the 400 ms", false, true, true, false, 3, 3, 1, 1, 0},
      {"replaced before the final view", true, false, true, false, 3, 3, 0, 0, 0},
      {"shell left the level host", false, false, false, false, 3, 3, 1, 0, 0},
      {"shell left the level host during the 400 ms", false, false, true, true, 3, 3, 1, 1, 0},
      {"host runs a downloaded level", false, false, true, false, 15, 15, 1, 0, 0},
      {"host moved on to a downloaded level in the 400 ms", false, false, true, false, 3, 15, 1, 1, 0},
  };
  for (auto& c : cases) {
    *shell = FakeShell{};
    room = makeRoom();
    shell->host = c.hostShown;
    shell->hosted = c.hostedAtEnd;
    auto other = std::make_shared<stage::Shape>();
    if (c.replacedBeforeEnd) shell->current = other.get();
    room->showView("zoom51");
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

TEST_F(Level3, AReplacedRoomStartsNoClockAndTouchesNoCover) {
  auto old = room;
  room = makeRoom();  // the shell now holds the new room
  shell->ophide = true;
  old->showView("zoom5");
  old->showView("bg1");
  wait(10);
  EXPECT_TRUE(shell->ophide);
  EXPECT_EQ(shell->clocks, 2);
}

}  // namespace enginetest
