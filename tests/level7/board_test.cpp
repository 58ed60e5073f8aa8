// The symbol board: its start, the matching of a tap against the selected tile, the row timers
// and their cancellation (a match, the back button, the board discarded), and five matches
// played from the board's state over many random sources.
#include <random>

#include "fixture.h"
#include "nature/random_number.h"

namespace level7test {

namespace {
using levels::l7::SymbolBoard;
// The random source given, for the life of the guard.
struct Source {
  explicit Source(nature::randomNumber::Source s) { nature::randomNumber::setSource(std::move(s)); }
  ~Source() { nature::randomNumber::setSource({}); }
};
}  // namespace

TEST_F(Level7, TheBoardStartsFromItsLayoutWithFiveRowTimers) {
  startBoard();
  ASSERT_NE(board(), nullptr);
  const int symbols[] = {3, 10, 12, 19, 21};
  for (int n = 1; n <= 25; ++n) {
    const auto* s = std::find(std::begin(symbols), std::end(symbols), n);
    EXPECT_EQ(frameOf(tile(n)), s == std::end(symbols) ? 6 : 1 + static_cast<int>(s - symbols)) << n;
  }
  for (int r = 1; r <= 5; ++r) EXPECT_TRUE(rowTicks(r)) << r;
  // Each tick shows at most one symbol other than the first in its row.
  wait(1000);
  for (int r = 1; r <= 5; ++r) {
    int others = 0;
    for (int n = 5 * r - 4; n <= 5 * r; ++n) others += frameOf(cell(n)) != 1;
    EXPECT_LE(others, 1) << r;
  }
}

// One selection and one tap, the cells set by hand (rows 1 and 2 stopped so no tick intervenes).
TEST_F(Level7, ATapMatchesWhenItsCellShowsTheSelectedSymbol) {
  struct Case {
    const char* what;
    int select, cellFrame, tapN;
    bool match;
    int selectedAfter, tappedAfter;  // the two tiles' frames after the tap
  } cases[] = {
      {"first symbol onto a blank tile", 3, 1, 1, true, 6, 1},
      {"a symbol onto a cell showing another", 10, 3, 6, false, 2, 6},
      {"the selected tile onto its own cell", 3, 1, 3, true, 1, 1},
      {"a blank tile never matches", 1, 1, 2, false, 6, 6},
      {"a symbol into another row", 10, 2, 4, true, 6, 2},
      {"two symbol tiles swap", 10, 2, 3, true, 1, 2},
  };
  for (const auto& c : cases) {
    renew();
    startBoard();
    auto* b = board();
    ASSERT_NE(b, nullptr);
    frame(cell(c.tapN), c.cellFrame);
    press(tile(c.select));
    EXPECT_TRUE(b->count) << c.what;
    EXPECT_FALSE(at(tile(c.select))->filters.empty()) << c.what;
    press(tile(c.tapN));
    EXPECT_FALSE(b->count) << c.what;
    EXPECT_TRUE(at(tile(c.select))->filters.empty()) << c.what;
    EXPECT_EQ(b->cont, c.match ? 1 : 0) << c.what;
    EXPECT_EQ(frameOf(tile(c.select)), c.selectedAfter) << c.what;
    EXPECT_EQ(frameOf(tile(c.tapN)), c.tappedAfter) << c.what;
    const int row = SymbolBoard::rowOf(c.tapN);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(rowTicks(r), !(c.match && r == row)) << c.what << " row " << r;
    EXPECT_EQ(at(tile(c.tapN))->buttonMode, !c.match) << c.what;
  }
}

// A match that leaves the first symbol on the selected tile resets the tapped row's cells.
TEST_F(Level7, AFirstSymbolLeftOnTheSelectedTileResetsTheTappedRow) {
  startBoard();
  frame(cell(3), 3);
  frame(cell(5), 5);
  press(tile(12));
  press(tile(3));
  EXPECT_EQ(board()->cont, 1);
  EXPECT_EQ(frameOf(tile(12)), 1);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(frameOf(cell(n)), 1) << n;
  // Locked tiles answer no taps.
  press(tile(3));
  EXPECT_FALSE(board()->count);
}

TEST_F(Level7, RowTimersStopOnBackAndWhenTheBoardIsDiscarded) {
  struct Case {
    const char* what;
    std::function<void(Level7&)> leave;
  } cases[] = {
      {"back", [](Level7& t) { t.touch("back_btn"); }},
      {"another view", [](Level7& t) { t.go("bg1"); }},
      {"the sockets on frame 3", [](Level7& t) { t.frame("place7", 3); }},
  };
  for (const auto& c : cases) {
    renew();
    startBoard();
    const auto ids = room->sidf;
    c.leave(*this);
    wait(1000);
    for (auto id : ids) EXPECT_FALSE(sched().active(id)) << c.what;
  }
}

// An entry after the success goes through frame 2 to frame 3: the board made on the way starts
// nothing.
TEST_F(Level7, TheBoardPassedOnTheWayToFrame3StartsNoTimers) {
  flags({"use7", "use8", "use9", "use10", "use11", "open5"});
  go("zoom21");
  wait(2000);
  EXPECT_EQ(frameOf("place7"), 3);
  for (auto id : room->sidf) EXPECT_EQ(id, 0);
}

// Leaving within 300 ms of the fifth match loses the success.
TEST_F(Level7, LeavingBeforeTheSuccessStepLosesIt) {
  startBoard();
  auto* b = board();
  b->cont = 4;
  press(tile(3));
  press(tile(1));  // every cell still shows the first symbol
  EXPECT_EQ(b->cont, 5);
  go("zoom20");
  wait(300);
  EXPECT_FALSE(room->flag("open5"));
}

// After the fifth match every tap on an open tile, before the board leaves the screen, requests
// another advert and starts the success step again.
TEST_F(Level7, TapsAfterTheFifthMatchRequestMoreAdverts) {
  startBoard();
  auto* b = board();
  b->cont = 4;
  const int ads = shell->ads;
  press(tile(3));
  press(tile(1));
  press(tile(2));
  EXPECT_EQ(b->cont, 5);
  EXPECT_EQ(shell->ads, ads + 2);
  wait(300);
  EXPECT_TRUE(room->flag("open5"));
  EXPECT_EQ(frameOf("place7"), 3);
}

// Five matches from whatever the ticks show, over many random sources: each second, every symbol
// tile not yet used looks for a blank open tile whose cell shows its symbol.
TEST_F(Level7, FiveMatchesSolveTheBoardOverManySeeds) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0, 1);
    Source source([&] { return u(gen); });
    renew();
    startBoard();
    wait(0);
    const int ads = shell->ads;
    auto* b = board();
    ASSERT_NE(b, nullptr);
    std::vector<int> symbolTiles{3, 10, 12, 19, 21};
    for (int second = 0; second < 300 && b->cont < 5; ++second) {
      for (auto it = symbolTiles.begin(); it != symbolTiles.end();) {
        int target = 0;
        for (int n = 1; n <= 25 && !target; ++n)
          if (frameOf(tile(n)) == 6 && at(tile(n))->buttonMode && frameOf(cell(n)) == frameOf(tile(*it)))
            target = n;
        if (!target) {
          ++it;
          continue;
        }
        press(tile(*it));
        press(tile(target));
        it = symbolTiles.erase(it);
      }
      if (b->cont < 5) wait(1000);
    }
    ASSERT_EQ(b->cont, 5) << seed;
    EXPECT_EQ(shell->ads, ads + 1) << seed;
    wait(300);
    EXPECT_TRUE(room->flag("open5")) << seed;
    EXPECT_EQ(frameOf("place7"), 3) << seed;
    EXPECT_TRUE(shown("place7.thing8")) << seed;
  }
}

}  // namespace level7test
