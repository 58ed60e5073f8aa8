// The two dial locks: the gate's three dials (no gate flag) on "zoom7", and the brown box's
// four dials, live as `arrow` on "zoom11" and as `puz` in both brown boxes, counting only once
// item 8 has been examined.
#include "fixture.h"
#include "levels/level6/puzzles/puzzles.h"

namespace level6test {

struct Level6Locks : Level6 {
  // Dial k of the lock at `lock` tapped from frame 1 on to the answer.
  void dialIn(const std::string& lock, const std::vector<int>& answer) {
    wait(100);
    for (std::size_t k = 0; k < answer.size(); ++k)
      for (int t = 1; t < answer[k]; ++t) tap(lock + ".g" + std::to_string(k + 1));
  }
  std::vector<int> dials(const std::string& lock, int n) const {
    std::vector<int> v;
    for (int k = 1; k <= n; ++k) v.push_back(frameOf(lock + ".g" + std::to_string(k)));
    return v;
  }
};

TEST_F(Level6Locks, TheirAnswersAndWraps) {
  EXPECT_EQ(levels::l6::kGateLock.answer, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(levels::l6::kGateLock.last, 3);
  EXPECT_EQ(levels::l6::kGateLock.gate, "");
  EXPECT_EQ(levels::l6::kBrownBoxLock.answer, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(levels::l6::kBrownBoxLock.last, 4);
  EXPECT_EQ(levels::l6::kBrownBoxLock.gate, "open21");
  // A dial after its last symbol shows its first.
  const std::pair<const char*, const char*> lockViews[] = {{"zoom7", "gatelock"},
                                                           {"zoom11", "arrow"}};
  for (auto& [label, lock] : lockViews) {
    SCOPED_TRACE(lock);
    go(label);
    wait(100);
    const int w = std::string(lock) == "arrow" ? 4 : 3;
    for (int t = 1; t <= w; ++t) tap(std::string(lock) + ".g1");
    EXPECT_EQ(frameOf(std::string(lock) + ".g1"), 1);
  }
}

TEST_F(Level6Locks, TheGateLockSolvesOnItsAnswerAloneAndTheGateShowsItsCode) {
  go("zoom7");
  const int ads = shell->ads;
  dialIn("gatelock", {3, 1, 2});
  EXPECT_EQ(shell->ads, ads + 1);
  wait(299);
  EXPECT_FALSE(room->flag("open4"));
  wait(1);
  EXPECT_TRUE(room->flag("open4"));
  EXPECT_EQ(view(), "zoom6");
  EXPECT_EQ(frameOf("gate"), 2);
  EXPECT_EQ(dials("gate.boat.boat1", 3), (std::vector<int>{3, 1, 2}));
}

// Every live copy: before item 8 is examined the answer does nothing; after, it releases item 8
// and opens the brown box on "zoom10", at once when solved there.
TEST_F(Level6Locks, EveryCopyOfTheBrownBoxLockOpensTheBoxOnceItem8IsExamined) {
  const std::pair<const char*, const char*> copies[] = {
      {"zoom11", "arrow"}, {"zoom10", "brownbox.puz"}, {"bg1", "brownbox.puz"}};
  for (auto& [label, lock] : copies)
    for (bool examined : {false, true}) {
      SCOPED_TRACE(std::string(lock) + " on " + label + (examined ? ", examined" : ""));
      renew();
      take(8);
      take(2);
      if (examined) room->setFlag("open21");
      go(label);
      dialIn(lock, {1, 2, 3, 4});
      wait(300);
      EXPECT_EQ(room->flag("open5"), examined);
      if (!examined) continue;
      EXPECT_TRUE(room->flag("fr14"));
      EXPECT_EQ(held(), std::vector<int>{2});
      EXPECT_EQ(view(), "zoom10");
      EXPECT_EQ(frameOf("brownbox"), 2);
      EXPECT_EQ(dials("brownbox.puz", 4), (std::vector<int>{1, 2, 3, 4}));
      EXPECT_TRUE(tap("brownbox.thing9"));
      EXPECT_TRUE(room->flag("th9"));
    }
}

}  // namespace level6test
