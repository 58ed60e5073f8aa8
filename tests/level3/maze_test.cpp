#include "fixture.h"
#include "levels/level3/puzzles/puzzles.h"

namespace level3test {

using levels::l3::maze::cellCentre;
using levels::l3::maze::move;

// Each arrow moves the ball one place while its bound allows; up is refused from the second row.
TEST(MazeMove, ArrowsStopAtTheirBounds) {
  struct Case {
    int from, arrow, to;  // cells
  } cases[] = {
      {1, 1, 1},   {2, 1, 1},   {6, 4, 6},   {5, 4, 6},  {1, 2, 1},  {7, 2, 7},
      {13, 2, 7},  {54, 3, 54}, {48, 3, 54}, {1, 3, 7},  {8, 9, 8},
  };
  for (auto c : cases) {
    auto got = move(cellCentre(c.from), c.arrow);
    auto want = cellCentre(c.to);
    EXPECT_NEAR(got.x, want.x, 1e-9) << c.from << " " << c.arrow;
    EXPECT_NEAR(got.y, want.y, 1e-9) << c.from << " " << c.arrow;
  }
}

struct Maze : Room3 {
  Maze() { wait(100); }  // the arrows are armed 100 ms after the maze is made
  void arrows(const std::string& keys) {
    for (char k : keys) press(std::string("panel6.puzzle.a") + k);
  }
  int visited() {
    int n = 0;
    for (int k = 1; k <= 54; ++k) n += frameOf("panel6.puzzle.g" + std::to_string(k)) == 2;
    return n;
  }
};

TEST_F(Maze, APressThatCannotMoveStillMarksTheCellAndAsksForAnAdvert) {
  for (const char* key : {"1", "2"}) {
    arrows(key);
    EXPECT_EQ(frameOf("panel6.puzzle.g1"), 2) << key;
    EXPECT_EQ(visited(), 1) << key;
    arrows("5");
    EXPECT_EQ(visited(), 0);
  }
  EXPECT_EQ(shell->ads, 2);
}

TEST_F(Maze, LeavingTheTopRowFirstLeavesCellTwoOutOfReach) {
  arrows("34242");  // down, right, then up is refused on the second row
  EXPECT_EQ(frameOf("panel6.puzzle.g2"), 1);
  EXPECT_EQ(frameOf("panel6.puzzle.g8"), 2);
}

TEST_F(Maze, ThePathGivesItem27AfterAnyDetourAndTheResetClearsEverything) {
  arrows("3");  // a detour: cell 7
  arrows("5");
  arrows("433444331333434");
  EXPECT_EQ(frameOf("panel6.puzzle"), 1);
  wait(300);
  EXPECT_EQ(frameOf("panel6.puzzle"), 3);
  EXPECT_EQ(shell->ads, 16 + 1);  // every arrow press, and the success
  ASSERT_NE(room->find("panel6.puzzle.thing27"), nullptr);
  EXPECT_TRUE(room->find("panel6.puzzle.thing27")->visible());
  arrows("5");
  EXPECT_EQ(visited(), 0);
  EXPECT_NEAR(room->find("panel6.puzzle.ball")->x(), -84.3, 1e-9);
  EXPECT_NEAR(room->find("panel6.puzzle.ball")->y(), -185.1, 1e-9);
}

}  // namespace level3test
