/*
 * Drives the clock's turn counter with strings of pointer moves and checks whether it solves and
 * where its counters stand afterwards. A set is exactly four turns ended by a release, and the
 * second must run the other way round. The angle helper is checked separately with plain points.
 */
#include <gtest/gtest.h>

#include <string>

#include "levels/level3/puzzles/puzzles.h"

namespace {

using levels::l3::turns::angleOf;
using levels::l3::turns::Count;

// Pointer moves over the zones (T hit1, R hit2, B hit3, L hit4, - none) and releases (|);
// returns whether a release solved the clock.
bool play(Count& c, const std::string& moves, bool gate) {
  bool solved = false;
  for (char m : moves) {
    if (m == '|') {
      // The release stands left of the || so that it still reaches the counter once solved is
      // true.
      solved = c.release(gate) || solved;
      continue;
    }
    std::array<bool, 4> over{m == 'T', m == 'R', m == 'B', m == 'L'};
    c.move(over);
  }
  return solved;
}

std::string times(const std::string& s, int n) {
  std::string out;
  while (n-- > 0) out += s;
  return out;
}

TEST(ClockCount, TurnsSetsAndTheOrder) {
  const std::string fwd = "TRBL", rev = "LBRT";
  struct Case {
    std::string name, moves;
    bool gate;
    bool solved;
    // A zone out of turn is passed over without losing progress: in "TBRL-TLRB" only T, R and the
    // last B count, leaving zone at 3.
    int sets, turns, zone;
    bool reversed;
  } cases[] = {
      {"four turns", times(fwd, 4) + "|", true, false, 1, 0, 0, true},
      {"four, then four back", times(fwd, 4) + "|" + times(rev, 4) + "|", true, true, 2, 0, 0, true},
      {"without the gate", times(fwd, 4) + "|" + times(rev, 4) + "|", false, false, 2, 0, 0, true},
      {"lost after a third set", times(fwd, 4) + "|" + times(rev, 4) + "|" + times(rev, 4) + "|", false,
       false, 3, 0, 0, true},
      {"four the same way again", times(fwd, 4) + "|" + times(fwd, 4) + "|", true, false, 1, 0, 1, true},
      {"three turns", times(fwd, 3) + "|", true, false, 0, 0, 0, false},
      {"five turns", times(fwd, 5) + "|", true, false, 0, 0, 0, false},
      {"zones out of order", "TBRL-TLRB", true, false, 0, 0, 3, false},
      {"a release keeps the zone progress", "TR|B", true, false, 0, 0, 3, false},
  };
  for (auto& c : cases) {
    Count k;
    EXPECT_EQ(play(k, c.moves, c.gate), c.solved) << c.name;
    EXPECT_EQ(k.countt2, c.sets) << c.name;
    EXPECT_EQ(k.countt1, c.turns) << c.name;
    EXPECT_EQ(k.countt, c.zone) << c.name;
    EXPECT_EQ(k.okvar, c.reversed) << c.name;
  }
}

TEST(ClockCount, ASecondSetWithoutTheGateLosesThisClock) {
  Count k;
  play(k, times("TRBL", 4) + "|" + times("LBRT", 4) + "|", false);
  // The same counter carries on, so this set is the third; the open gate no longer helps.
  EXPECT_FALSE(play(k, times("LBRT", 4) + "|", true));
}

TEST(ClockAngle, WholeDegreesFromTheClocksOrigin) {
  struct Case {
    double x, y;
    // Degrees are not cut off: (100, 0.9) lies at about 0.52 and gives 1.
    int deg;
  } cases[] = {{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, -90}, {1, 1, 45}, {0, 0, 0}, {100, 0.9, 1}};
  for (auto c : cases) EXPECT_EQ(angleOf({c.x, c.y}), c.deg) << c.x << "," << c.y;
}

}  // namespace
