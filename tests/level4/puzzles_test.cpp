#include "fixture.h"
#include "levels/level4/puzzles/puzzles.h"

namespace level4test {

struct Puz2 : Level4 {
  Puz2() {
    give(35);
    go("zoom24");
    wait(100);
  }
  levels::l4::DragPuzzle* puzzle() { return room->childAs<levels::l4::DragPuzzle>("puz2"); }
  // Press on the piece, move to the zone's centre (plus an offset), release.
  void drop(int g, int zone, double dx = 0, double dy = 0) {
    auto* p = puzzle();
    ASSERT_NE(p, nullptr);
    auto* piece = p->child("g", g);
    rt.input().pointerDown(piece->bounds(&rt.stage()).centre());
    auto c = p->child("a", zone)->bounds(&rt.stage()).centre();
    rt.input().pointerMove({c.x + dx, c.y + dy});
    rt.input().pointerUp({c.x + dx, c.y + dy});
    rt.sched().flush();
  }
  void dropAll() {
    const int zones[] = {2, 3, 1, 1, 2};
    for (int g = 1; g <= 5; ++g) drop(g, zones[g - 1]);
  }
};

TEST_F(Puz2, APieceFollowsThePointerWithItsRegistrationPoint) {
  rt.input().pointerDown(puzzle()->child("g1")->bounds(&rt.stage()).centre());
  rt.input().pointerMove({100.5, 222.25});
  EXPECT_EQ(puzzle()->child("g1")->x(), 100.5);
  EXPECT_EQ(puzzle()->child("g1")->y(), 222.25);
  rt.input().pointerUp({100.5, 222.25});
  rt.input().pointerMove({300, 300});
  EXPECT_EQ(puzzle()->child("g1")->x(), 100.5);
}

// The right drop counts only once panel 7 was opened; a piece may lie over a second zone too.
TEST_F(Puz2, TheRightDropSolvesItOnlyWithItem35Inspected) {
  EXPECT_FALSE(room->freefun(4));  // nothing before the puzzle is solved
  EXPECT_TRUE(room->holds(35));
  dropAll();
  EXPECT_EQ(room->currentLabel(), "zoom24");
  EXPECT_EQ(shell->ads, 0);
  room->setFlag("pan12");
  drop(4, 1, 60, 0);  // g4 now lies on a1 and on nothing else: still right
  EXPECT_EQ(room->currentLabel(), "zoom23");
  EXPECT_TRUE(room->flag("pan11"));
  EXPECT_FALSE(room->holds(35));
  EXPECT_EQ(shell->ads, 1);
  EXPECT_EQ(frameOf("locker"), 5);
}

TEST_F(Puz2, OverlapsAreTestedPieceByPieceAndZoneByZone) {
  drop(1, 2);
  drop(2, 2, 100, 0);  // on a2's right edge: a2 only
  auto hits = puzzle()->overlaps();
  EXPECT_TRUE(hits[0][1]);
  EXPECT_FALSE(hits[0][0] || hits[0][2]);
  EXPECT_TRUE(hits[1][1]);
  for (int g = 2; g < 5; ++g)
    for (int a = 0; a < 3; ++a) EXPECT_FALSE(hits[g][a]) << g << a;
  EXPECT_FALSE(puzzle()->piecesPlaced());
}

// A second solve repeats the way back; item 35 leaves once.
TEST_F(Puz2, ASecondSolveReleasesNothingMore) {
  give(1);
  room->setFlag("pan12");
  dropAll();
  EXPECT_EQ(held(), std::vector<int>{1});
  EXPECT_FALSE(room->freefun(4));
}

}  // namespace level4test
