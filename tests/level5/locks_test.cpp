// Level 5's three dial locks on the shared mechanism: dials, wraps, answers, gates and effects;
// a lock that shows its own view, and panel 1 opened while the box's lock is about to release
// item 5.
#include <array>

#include "fixture.h"

namespace level5test {

struct LockFacts {
  const char* name;
  std::function<void(Level5&)> show;  // brings the lock on screen
  std::string path;                   // the lock, under the room
  int wrap;
  std::vector<int> answer;
  std::string gate, solved;
  std::function<void(Level5&)> effect;  // checks what the effect did
};

std::vector<LockFacts> lockFacts() {
  return {
      {"box", [](Level5& t) { t.go("zoom10"); }, "lock", 4, {3, 4, 2, 1}, "open2", "open3",
       [](Level5& t) {
         EXPECT_EQ(t.view(), "zoom8");
         EXPECT_EQ(t.frameOf("box"), 2);
         EXPECT_TRUE(t.room->flag("fr14"));  // item 5 released
       }},
      {"drum 1", [](Level5& t) { t.clip("panel2.drum1")->gotoAndStop(2); }, "panel2.drum1.a", 3,
       {1, 2, 1, 3, 1}, "open10", "open8",
       [](Level5& t) {
         EXPECT_EQ(t.frameOf("panel2.drum1"), 3);
         EXPECT_TRUE(t.room->flag("fr15"));  // item 9 released
         EXPECT_EQ(t.frameOf("storagedevice.stobj10"), 2);
       }},
      {"drum 2", [](Level5& t) { t.clip("panel3.drum2")->gotoAndStop(2); }, "panel3.drum2.a", 4,
       {4, 2, 1, 3}, "open26", "open9",
       [](Level5& t) {
         EXPECT_EQ(t.frameOf("panel3.drum2"), 3);
         EXPECT_EQ(t.frameOf("storagedevice.stobj11"), 2);
       }},
  };
}

// Each lock: a dial on its last symbol goes back to the first; the answer counts only while
// the gate holds and only at a tap that ends on it; the advert comes at once, the effect 300 ms
// later.
TEST_F(Level5, EachLockOpensAtItsAnswerOnceItsGateHolds) {
  for (auto& c : lockFacts()) {
    SCOPED_TRACE(c.name);
    renew();
    give(5);
    give(9);
    c.show(*this);
    wait(100);
    const int ads = shell->ads;
    auto dial = [&](int k) { return clip(c.path + ".g" + std::to_string(k)); };
    for (int f = 2; f <= c.wrap; ++f) {
      press(dial(1));
      EXPECT_EQ(dial(1)->currentFrame(), f);
    }
    press(dial(1));
    EXPECT_EQ(dial(1)->currentFrame(), 1);
    for (std::size_t k = 0; k < c.answer.size(); ++k)
      while (dial(static_cast<int>(k) + 1)->currentFrame() != c.answer[k]) press(dial(static_cast<int>(k) + 1));
    EXPECT_EQ(shell->ads, ads);
    room->setFlag(c.gate);
    for (int i = 0; i < c.wrap; ++i) press(dial(1));  // once round: it ends on the answer again
    EXPECT_EQ(shell->ads, ads + 1);
    press(dial(2));  // a solved lock takes no taps
    EXPECT_EQ(dial(2)->currentFrame(), c.answer[1]);
    wait(299);
    EXPECT_FALSE(room->flag(c.solved));
    wait(1);
    EXPECT_TRUE(room->flag(c.solved));
    c.effect(*this);
  }
}

// The solved drums show their codes; drum 2's shows even while drum 1's lock is unsolved.
TEST_F(Level5, AnOpenDrumShowsItsSolvedCode) {
  room->setFlag("open9");
  clip("panel3.drum2")->gotoAndStop(3);
  const std::array<int, 4> code{4, 2, 1, 3};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(frameOf("panel3.drum2.puz.g" + std::to_string(k)), code[k - 1]);
}

// The closed box on "zoom8" holds a whole lock: solved there, its effect shows "zoom8" again and
// the box shows open at once, with the solved code.
TEST_F(Level5, ALockThatShowsItsOwnViewShowsTheBoxOpenAtOnce) {
  give(5);
  room->setFlag("open2");
  go("zoom8");
  wait(100);
  EXPECT_EQ(frameOf("box"), 1);
  const std::array<int, 4> code{3, 4, 2, 1};
  for (int k = 1; k <= 4; ++k)
    while (frameOf("box.clue.g" + std::to_string(k)) != code[k - 1]) press("box.clue.g" + std::to_string(k));
  wait(300);
  EXPECT_EQ(view(), "zoom8");
  EXPECT_EQ(frameOf("box"), 2);
  EXPECT_TRUE(shown("box.thing7"));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(frameOf("box.clue.g" + std::to_string(k)), code[k - 1]);
}

// Panel 1 opened inside the 300 ms before the box's lock releases item 5: closing the panel gives
// back no ghost icon and frees no other item's slot, before or after the box's items are taken.
TEST_F(Level5, Panel1OpenedAsItem5IsReleasedLeavesTheStripWhole) {
  give(5);
  give(2);
  room->setFlag("open2");
  go("zoom10");
  wait(100);
  const std::array<int, 4> code{3, 4, 2, 1};
  for (int k = 1; k <= 4; ++k)
    while (frameOf("lock.g" + std::to_string(k)) != code[k - 1]) press("lock.g" + std::to_string(k));
  select(5);
  EXPECT_TRUE(room->panelvar1);
  wait(300);
  EXPECT_TRUE(room->flag("fr14"));
  EXPECT_EQ(held(), std::vector<int>{2});
  room->closefunc(1);
  EXPECT_FALSE(shown("storagedevice.stobj5"));
  EXPECT_EQ(held(), std::vector<int>{2});
  room->setFlag("th7");
  room->setFlag("th8");
  room->closefunc(1);
  EXPECT_EQ(held(), std::vector<int>{2});
  EXPECT_TRUE(shown("storagedevice.stobj2"));
}

}  // namespace level5test
