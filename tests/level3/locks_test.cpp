#include "fixture.h"

namespace level3test {

struct Locks : Room3 {
  void turn(const std::string& wheel, int taps) {
    for (int i = 0; i < taps; ++i) press(wheel);
  }
  void dial(const std::string& lock, std::initializer_list<int> code) {
    int k = 1;
    for (int f : code) {
      std::string w = lock + ".g" + std::to_string(k++);
      turn(w, (f - frameOf(w) + 100) % 100 == 0 ? 0 : f - frameOf(w));
    }
  }
};

// A wheel on its last symbol comes back to its first.
TEST_F(Locks, TheInnerBoxLocksFourthWheelWrapsFromTenToOne) {
  show("zoom29");
  wait(100);
  turn("puzzle.g4", 9);
  EXPECT_EQ(frameOf("puzzle.g4"), 10);
  turn("puzzle.g4", 1);
  EXPECT_EQ(frameOf("puzzle.g4"), 1);
}

// The paper's lock left on its code opens only at a later tap once item 3 has been inspected;
// the advert comes at once, the paper opens 300 ms later.
TEST_F(Locks, ThePaperLockWaitsForItsGateAndAFullTurn) {
  show("zoom5");
  wait(100);
  dial("puzpaper.puz", {3, 1, 5, 1, 2, 3});
  EXPECT_EQ(shell->ads, 0);
  room->setFlag("open3");
  turn("puzpaper.puz.g2", 4);
  EXPECT_EQ(shell->ads, 0);
  turn("puzpaper.puz.g2", 1);
  EXPECT_EQ(shell->ads, 1);
  EXPECT_FALSE(room->flag("open4"));
  wait(300);
  EXPECT_TRUE(room->flag("open4"));
  EXPECT_EQ(frameOf("puzpaper"), 2);
  EXPECT_EQ(frameOf("puzpaper.puzpaper2.g3"), 5);
}

// Solved on the room view's copy, the bookshelf opens there at the next entry.
TEST_F(Locks, TheBookshelfCopyOnTheRoomViewOpensTheCloseUpToo) {
  wait(100);
  dial("bookselfbg", {6, 10, 3, 7, 1, 5, 8, 2, 9, 4});
  wait(300);
  EXPECT_TRUE(room->flag("open1"));
  show("zoom10");
  EXPECT_EQ(frameOf("bookself"), 2);
  wait(100);
  turn("bookself.g1", 1);  // a solved bookshelf takes no taps
  EXPECT_EQ(frameOf("bookself.g1"), 1);
}

TEST_F(Locks, TheDifferencePictureEndsOnTheTenthDifferentSpot) {
  show("zoom26");
  press("pic.a1");
  for (int k = 1; k <= 9; ++k) press("pic.a" + std::to_string(k));
  EXPECT_FALSE(room->flag("open25"));
  EXPECT_EQ(room->currentLabel(), "zoom26");
  press("pic.a10");
  EXPECT_TRUE(room->flag("open25"));
  EXPECT_EQ(room->currentLabel(), "zoom25");
  EXPECT_EQ(frameOf("diiffrence"), 2);
}

// The key opens a drawer once: a second use on its spot neither replays it nor gives its item
// again.
TEST_F(Locks, AnOpenedDrawerTakesNoSecondUseOfTheKey) {
  hold(5);
  show("zoom7");
  useAt(5, 4);
  EXPECT_EQ(frameOf("thing6"), 2);
  wait(1200);
  EXPECT_EQ(frameOf("thing6"), 4);
  ASSERT_TRUE(room->flag("th6"));
  int slotOf6 = room->icon(6)->props().getInt("refid");
  useAt(5, 4);
  wait(1200);
  EXPECT_EQ(frameOf("thing6"), 4);
  EXPECT_EQ(room->icon(6)->props().getInt("refid"), slotOf6);
  EXPECT_EQ(room->heldCount(), 2);  // the key and item 6
  EXPECT_TRUE(room->holds(5));
}

// A lock's effect follows 300 ms after its last tap even when its view has been left meanwhile:
// its flag and release still happen and the room shows the lock's view to follow; a step on a
// clip of the view left is skipped.
TEST_F(Locks, ALocksEffectRunsOnAfterItsViewIsLeft) {
  struct Case {
    const char* view;
    const char* lock;
    std::initializer_list<int> code;
    const char* gate;
    const char* result;
    int released;       // item taken out of the strip (0 none)
    const char* after;  // the view shown 300 ms after leaving for the room view
  } cases[] = {
      {"zoom5", "puzpaper.puz", {3, 1, 5, 1, 2, 3}, "open3", "open4", 3, "bg1"},
      {"zoom21", "lock", {5, 1, 2, 3, 4, 6}, "vt2", "open10", 0, "zoom20"},
      {"zoom29", "puzzle", {6, 2, 1, 10}, "open30", "open26", 25, "zoom28"},
      {"zoom47", "puzzle", {3, 2, 4, 3}, "vt", "open35", 36, "zoom46"},
      {"zoom46", "greenbox.puzzle", {3, 2, 4, 3}, "vt", "open35", 36, "zoom46"},
  };
  for (auto& c : cases) {
    renew();
    if (c.released) hold(c.released);
    room->setFlag(c.gate);
    show(c.view);
    wait(100);
    dial(c.lock, c.code);
    EXPECT_EQ(shell->ads, 1) << c.view;
    show("bg1");
    wait(300);
    EXPECT_TRUE(room->flag(c.result)) << c.view;
    if (c.released) {
      EXPECT_FALSE(room->holds(c.released)) << c.view;
    }
    EXPECT_EQ(room->currentLabel(), c.after) << c.view;
    shell->ads = 0;
  }
}

}  // namespace level3test
