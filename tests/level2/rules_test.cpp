#include <gtest/gtest.h>

#include <vector>

#include "levels/level2/puzzles/rules.h"

namespace {

using levels::l2::Dials;
using levels::l2::Swap;
using levels::l2::Wheel;

// From 1, 3, 2 two swaps solve it (1 with 2, then 1 with 3); before the clue nothing counts,
// and tapping one piece twice ends the pair unchanged.
TEST(Swap, TwoSwapsSolveItOnlyOnceTheClueIsComplete) {
  for (bool gate : {false, true}) {
    Swap s;
    EXPECT_FALSE(s.tap(2, gate));
    EXPECT_FALSE(s.tap(2, gate));
    EXPECT_EQ(s.frames, Swap::start);
    EXPECT_FALSE(s.tap(1, gate));
    EXPECT_FALSE(s.tap(2, gate));
    EXPECT_EQ(s.frames, (std::array<int, 4>{0, 3, 1, 2}));
    EXPECT_FALSE(s.tap(1, gate));
    EXPECT_EQ(s.tap(3, gate), gate);
    EXPECT_TRUE(s.solved());
  }
}

// Arranged at 2, 1, 3 before the clue, the first tap of a pair after it solves the puzzle.
TEST(Swap, TheCheckFollowsTheFirstTapOfAPair) {
  Swap s;
  s.tap(1, false), s.tap(2, false), s.tap(1, false), s.tap(3, false);
  ASSERT_TRUE(s.solved());
  EXPECT_EQ(s.puzzcount, 1);
  EXPECT_TRUE(s.tap(2, true));
  EXPECT_EQ(s.puzzcount, 2);
}

// A dial turns 1, 2, 3, 4, 1; the code 2, 1, 3 counts only once the last clue was seen, and
// must then be set again.
TEST(Dials, TheCodeCountsOnlyAfterTheClue) {
  Dials d;
  EXPECT_FALSE(d.tap(1, false));
  EXPECT_FALSE(d.tap(3, false));
  EXPECT_FALSE(d.tap(3, false));  // at the code, but before the clue
  EXPECT_EQ(d.frames, Dials::all2);
  EXPECT_FALSE(d.tap(3, true));   // 4
  EXPECT_FALSE(d.tap(3, true));   // 4 wraps to 1
  EXPECT_EQ(d.frames[3], 1);
  EXPECT_FALSE(d.tap(3, true));
  EXPECT_TRUE(d.tap(3, true));    // back at the code, now counted
}

// The wheel's presses (R right, L left) and where each sequence leaves the count, with the
// clip's counters starting at 0 on each visit (a '|' is a new visit).
TEST(Wheel, PressesFollowTheResetRule) {
  struct Case {
    const char* presses;
    int count;
  };
  const std::vector<Case> cases{
      {"RLRL", 4}, {"L", 0},     {"RR", 1},      {"RLL", 0},     {"RLLRL", 2}, {"RLLRLL", 2},
      {"RLLRLLRL", 4}, {"RLRR", 1}, {"RLRRLRR", 3}, {"RLRL" "RL", 4}, {"RL|L", 2}, {"RL|LRL", 4},
  };
  for (const Case& c : cases) {
    int count = 0;
    Wheel w;
    for (const char* p = c.presses; *p; ++p) {
      if (*p == '|')
        w = Wheel{};
      else
        w.press(count, *p == 'L');
    }
    EXPECT_EQ(count, c.count) << c.presses;
  }
}

}  // namespace
