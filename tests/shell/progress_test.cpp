// Scores, clocks and the progress store over sequences of level ends.
#include <map>
#include <optional>
#include <vector>

#include "shell/progress.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

// Zero and negative times score 0 instead of dividing. The rest are cut, not rounded: 5000000 / 3
// = 1666666.67 gives 1666666, and 5000001 s falls just short of 1 and gives 0. The loop then
// compares both ways of computing at each whole second, since a rounded double could land just
// under an integer.
TEST(Score, IsTheIntegerPartOfFiveMillionOverTheSeconds) {
  struct Case { int t, score; };
  for (auto c : {Case{0, 0}, Case{-4, 0}, Case{1, 5000000}, Case{3, 1666666}, Case{7, 714285},
                 Case{5000000, 1}, Case{5000001, 0}})
    EXPECT_EQ(shell::scoreFor(c.t), c.score) << "t = " << c.t;
  // The shell's own way: 50,000 / t as a double, times 100, cut to an integer.
  for (int t = 1; t <= 200000; ++t)
    ASSERT_EQ(shell::scoreFor(t), static_cast<int>(50000.0 / t * 100)) << "t = " << t;
}

// Minutes are padded only once hours lead: 65 s reads 1:05, while 3665 s reads 1:01:05. The last
// case is the top of the int range: 596523 h take 2147482800 s, and the remaining 847 s are 14:07.
TEST(Score, TimeReadsAsMinutesAndSecondsAndFromAnHourOnHoursFirst) {
  struct Case { int t; const char* text; };
  for (auto c : {Case{0, "0:00"}, Case{-5, "0:00"}, Case{9, "0:09"}, Case{59, "0:59"}, Case{60, "1:00"},
                 Case{65, "1:05"}, Case{610, "10:10"}, Case{3599, "59:59"}, Case{3600, "1:00:00"},
                 Case{3665, "1:01:05"}, Case{100000, "27:46:40"},
                 Case{2147483647, "596523:14:07"}})
    EXPECT_EQ(shell::playedTime(c.t), c.text) << "t = " << c.t;
}

// Casting NaN or an out-of-range double to int is undefined in C++, so integerPart has to clamp to
// the int limits and turn NaN into 0. Values in range are cut toward zero, so -3.9 gives -3, not
// -4.
TEST(Score, StoredNumbersBecomeIntegerFieldsSafely) {
  struct Case { double v; int i; };
  for (auto c : {Case{12.7, 12}, Case{-3.9, -3}, Case{1e300, 2147483647}, Case{-1e300, -2147483647 - 1},
                 Case{std::nan(""), 0}})
    EXPECT_EQ(shell::integerPart(c.v), c.i) << c.v;
}

// One step of play: level `level` runs `seconds` on its clock, then ends ("finish": its score
// function and incFunc, as rooms end), is left unfinished ("leave"), or only scores ("score").
struct Step {
  int level, seconds;
  // Finish is the default, so a step written {3, 7} is a full level end.
  enum { Finish, Leave, ScoreOnly } end = Finish;
};
using Stored = std::map<std::string, double>;

// The cases are brace-initialised by position, so the order of these members is part of every case
// below.
struct ProgressCase {
  const char* what;
  Stored before;
  std::vector<Step> steps;
  // Keys not listed here or in absent go unchecked, so a case names just what it is about.
  Stored after;                                // keys that must hold these values
  std::vector<std::string> absent;             // keys the store must not hold
  std::map<std::string, double> fields;        // shell fields afterwards
};

class ProgressSequences : public ShellRun, public ::testing::WithParamInterface<ProgressCase> {};

// Each case seeds the store, starts the shell, plays its steps, then compares the flushed store
// and the live fields separately, because the two may differ: a left level's seconds show in the
// field before they reach the store.
TEST_P(ProgressSequences, StoreAndFieldsFollowTheLevelEnds) {
  const auto& c = GetParam();
  // The store must be filled before start(), because the shell reads its counts, scores and times
  // at start-up.
  for (auto& [k, v] : c.before) store().set(k, v);
  store().flush();
  start();
  for (auto& s : c.steps) {
    // incFunc is given no level number, so lev has to name the level being played before the step
    // ends.
    shell->lev = s.level;
    shell->startClock(s.level);
    // This is virtual time, so {3, 7} runs 7000 ms and gets seven ticks without waiting. A step of
    // 0 seconds gets none.
    run(s.seconds * 1000);
    if (s.end == Step::Leave) shell->stopClock(s.level);
    else shell->scoreFunc(s.level);
    if (s.end == Step::Finish) shell->incFunc();
  }
  for (auto& [k, v] : c.after) {
    // Looks in what was flushed, so a value that was set but never flushed fails here.
    auto got = store().flushed().find(k);
    // ASSERT leaves the test on a missing key, so the end iterator is never dereferenced below.
    ASSERT_NE(got, store().flushed().end()) << k << " was not stored";
    EXPECT_EQ(got->second, v) << k;
  }
  for (auto& k : c.absent) EXPECT_EQ(store().flushed().count(k), 0u) << k << " was stored";
  for (auto& [k, v] : c.fields) {
    // field returns an optional, empty for an unknown name. Integer fields also come out as
    // double, which std::get<double> insists on.
    auto f = shell->field(k);
    ASSERT_TRUE(f) << k;
    EXPECT_EQ(std::get<double>(*f), v) << k;
  }
}

// In the 40 s case, level 5 is left at 40 and level 3's end stores that time. Back in level 5 the
// clock runs on to 60, so the score is 5000000 / 60 = 83333, yet the stored 40 stays and is shown
// again. Test names use the index, since the descriptions contain characters gtest does not accept
// in names; inserting a case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Levels, ProgressSequences,
    ::testing::Values(
        ProgressCase{"an empty store opens 15 levels, all results 0", {}, {}, {}, {"selectCnt"},
                     {{"selectCnt", 15}, {"gameScore1", 0}, {"timeCount19", 0}, {"gameScore19", 0}}},
        ProgressCase{"stored values are read at start-up, integer fields cut",
                     {{"selectCnt", 17}, {"gameScore4", 1000.9}, {"timeCount4", 5000}}, {}, {}, {},
                     {{"selectCnt", 17}, {"gameScore4", 1000}, {"timeCount4", 5000}}},
        ProgressCase{"a first finish stores score, time and the unchanged count",
                     {}, {{3, 7}}, {{"gameScore3", 714285}, {"timeCount3", 7}, {"selectCnt", 15}}, {},
                     {{"gameScore3", 714285}}},
        ProgressCase{"finishing twice keeps and shows the first score and time",
                     {}, {{3, 7}, {3, 5}}, {{"gameScore3", 714285}, {"timeCount3", 7}}, {},
                     {{"gameScore3", 714285}, {"timeCount3", 7}}},
        ProgressCase{"a level left after 40 s has its time stored at another level's end, for ever",
                     {}, {{5, 40, Step::Leave}, {3, 10}, {5, 20}},
                     {{"timeCount5", 40}, {"gameScore5", 83333}, {"timeCount3", 10}}, {},
                     {{"timeCount5", 40}, {"gameScore5", 83333}}},
        ProgressCase{"a left level's seconds are not stored before any level ends",
                     {}, {{5, 40, Step::Leave}}, {}, {"timeCount5"}, {{"timeCount5", 40}}},
        ProgressCase{"finishing 15 to 19 opens the next level",
                     {}, {{15, 2}, {16, 2}}, {{"selectCnt", 17}}, {}, {{"selectCnt", 17}}},
        ProgressCase{"finishing a low level never lowers or raises the count",
                     {{"selectCnt", 18}}, {{2, 3}}, {{"selectCnt", 18}}, {}, {{"selectCnt", 18}}},
        ProgressCase{"finishing 19 opens 20, after which the count no longer changes",
                     {}, {{19, 4}, {3, 4}}, {{"selectCnt", 20}}, {}, {{"selectCnt", 20}}},
        ProgressCase{"at 20 the count is left as it is",
                     {{"selectCnt", 20}}, {{19, 4}}, {{"selectCnt", 20}}, {}, {{"selectCnt", 20}}},
        ProgressCase{"scoreFunc15 stores progress first; its score waits for the next incFunc",
                     {}, {{15, 10, Step::ScoreOnly}}, {{"timeCount15", 10}, {"selectCnt", 16}},
                     {"gameScore15"}, {{"gameScore15", 500000}}},
        ProgressCase{"scoreFunc14 stores nothing by itself",
                     {}, {{14, 10, Step::ScoreOnly}}, {}, {"timeCount14", "selectCnt"},
                     {{"gameScore14", 500000}}},
        ProgressCase{"a time of 0 scores 0, which is not stored",
                     {}, {{6, 0}}, {}, {"gameScore6", "timeCount6"}, {{"gameScore6", 0}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The clock goes on from the stored 50, so three seconds make 53. scoreFunc(7) alone stores
// nothing, which leaves 50 and 99 in the store for final_refresh to bring back over the live
// values.
TEST_F(ShellRun, FinalRefreshTakesScoresAndTimesBackFromTheStore) {
  store().set("gameScore7", 99);
  store().set("timeCount7", 50);
  start();
  shell->startClock(7);
  run(3000);
  shell->scoreFunc(7);
  EXPECT_EQ(shell->timeCount(7), 53);
  shell->final_refresh();
  EXPECT_EQ(shell->timeCount(7), 50);
  EXPECT_EQ(shell->gameScore(7), 99);
}

TEST_F(ShellRun, ClocksAreOnePerLevelAndCountOnEveryPage) {
  start();
  shell->startClock(4);
  shell->startClock(4);  // replaces, never doubles
  // Two running clocks would count 2 here.
  EXPECT_EQ(countAfter(4, 1000), 1);
  shell->setTId(4, shell->tId(4));  // storing the id it holds keeps the clock
  EXPECT_EQ(countAfter(4, 2000), 2);
  shell->gotoAndStop("levelpage");
  rt->input().deactivate();
  EXPECT_EQ(countAfter(4, 3000), 3);  // on another page, in the background
  shell->scoreFunc(4);
  // scoreFunc stops the level's clock as well as scoring it. The score below therefore comes from
  // 1 + 2 + 3 = 6 seconds.
  EXPECT_EQ(countAfter(4, 3000), 0);
  shell->stopClock(4);  // stopping a stopped clock is harmless
  EXPECT_EQ(shell->gameScore(4), shell::scoreFor(6));
}

// The stored 1e12 is clamped to the largest int at start-up. One more tick would overflow a signed
// int, so the count must stay put; 5000000 divided by it is below 1, hence the score of 0.
TEST_F(ShellRun, AClockFromAStoredTimeAtTheTopOfTheIntRangeStaysThere) {
  store().set("timeCount8", 1e12);
  start();
  ASSERT_EQ(shell->timeCount(8), 2147483647);
  shell->startClock(8);
  run(2000);
  EXPECT_EQ(shell->timeCount(8), 2147483647);
  shell->scoreFunc(8);
  EXPECT_EQ(shell->gameScore(8), 0);
}

// Calling timerFunc14 by name is one tick without any clock, so two calls make 2 seconds and a
// score of 2500000. Numbers run from 1 to 19 with no leading zero or trailing text, and other
// names are refused with false.
TEST_F(ShellRun, NumberedMembersAreReachableByBuiltNames) {
  start();
  EXPECT_TRUE(shell->call("timerFunc14"));
  EXPECT_TRUE(shell->call("timerFunc14"));
  EXPECT_EQ(shell->timeCount(14), 2);
  EXPECT_TRUE(shell->call("scoreFunc14"));
  EXPECT_EQ(shell->gameScore(14), 2500000);
  for (auto bad : {"timerFunc0", "timerFunc20", "scoreFunc", "scoreFunc03", "timerFunc1x", "nothing"})
    EXPECT_FALSE(shell->call(bad)) << bad;
  EXPECT_FALSE(shell->field("tId20"));
  EXPECT_EQ(std::get<double>(*shell->field("timeCount14")), 2);
}

}  // namespace
}  // namespace shelltest
