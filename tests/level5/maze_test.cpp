// The line maze of the maze holder on "zoom13": walls, goal, the line, a drag during the ball's
// return and a maze discarded while the ball is dragged.
#include "fixture.h"
#include "levels/level5/puzzles/puzzles.h"

namespace level5test {

using levels::l5::LineMaze;

struct Maze : Level5 {
  Maze() {
    room->setFlag("use8");
    go("zoom13");
    wait(100);
  }
  LineMaze* maze() const { return room->findAs<LineMaze>("puzzle.puzzle"); }
  stage::DisplayObject* ball() const { return at("puzzle.puzzle.ball"); }
  // A point of the maze on the stage.
  stage::Point onStage(stage::Point local) const { return maze()->localToGlobal(local); }
  void down() { rt.input().pointerDown(ball()->localToGlobal({0, 0})); flush(); }
  void to(stage::Point local) { rt.input().pointerMove(onStage(local)); flush(); }
  void up() { rt.input().pointerUp(rt.input().pointer()); flush(); }
  std::size_t segments() const { return maze()->childAs<stage::Clip>("mc")->graphics().segments().size(); }
  stage::Point ballAt() const { return {ball()->x(), ball()->y()}; }
};

// Corners of the corridor in the maze's coordinates, from the start to the goal.
constexpr stage::Point kCorner1{-50, -194.2}, kCorner2{-50, 20}, kOnGoal{-430, 20},
    kPastGoal{-300, 20}, kGoalAndWall{-430, -8}, kInWall{-502.2, -150};

TEST_F(Maze, TheBallAnswersOnly100MsAfterTheMazeIsMade) {
  room->showView("bg1");
  room->showView("zoom13");
  wait(99);
  down();
  EXPECT_FALSE(maze()->dragging());
  up();
  wait(1);
  down();
  EXPECT_TRUE(maze()->dragging());
}

// Only the goal flag of the last move before the release counts.
TEST_F(Maze, AReleaseSolvesTheMazeOnlyWithTheBallOnTheGoal) {
  struct Case {
    std::vector<stage::Point> moves;
    bool solved;
  } cases[] = {
      {{kCorner1, kCorner2, kOnGoal}, true},
      {{kCorner1, kCorner2, kOnGoal, kPastGoal}, false},
      {{kCorner1, kCorner2}, false},
      {{kInWall}, false},
  };
  for (auto& c : cases) {
    renew();
    room->setFlag("use8");
    go("zoom13");
    wait(100);
    int ads = shell->ads;
    down();
    for (auto p : c.moves) to(p);
    up();
    EXPECT_EQ(room->flag("open12"), c.solved) << c.moves.size();
    EXPECT_EQ(frameOf("puzzle"), c.solved ? 3 : 2);
    EXPECT_EQ(shell->ads, ads + (c.solved ? 1 : 0));
    if (!c.solved) {
      wait(1000);
      EXPECT_DOUBLE_EQ(ball()->x(), LineMaze::kStart.x);
      EXPECT_DOUBLE_EQ(ball()->y(), LineMaze::kStart.y);
    }
  }
}

// A wall ends the attempt at once: the line is wiped, the ball goes back, and further moves and
// the release do nothing until the ball is pressed again.
TEST_F(Maze, AWallEndsTheAttemptAndWipesTheLine) {
  down();
  to(kCorner1);
  EXPECT_EQ(segments(), 1u);
  to({-50, -100});
  EXPECT_EQ(segments(), 2u);
  to({-150, -100});  // into the block between the corridors
  EXPECT_FALSE(maze()->dragging());
  EXPECT_EQ(segments(), 0u);
  to(kOnGoal);
  up();
  EXPECT_EQ(segments(), 0u);
  EXPECT_FALSE(room->flag("open12"));
  wait(1000);
  EXPECT_DOUBLE_EQ(ball()->x(), LineMaze::kStart.x);
}

// The goal flag is never cleared: a move onto goal and wall at once ends the attempt with the
// flag set, and a press and release with no move then solves the maze.
TEST_F(Maze, TheGoalFlagOfAnAttemptEndedAtAWallStays) {
  down();
  for (auto p : {kCorner1, kCorner2, kOnGoal, kGoalAndWall}) to(p);
  EXPECT_FALSE(maze()->dragging());
  EXPECT_TRUE(maze()->goal());
  wait(1000);
  down();
  up();
  EXPECT_TRUE(room->flag("open12"));
  EXPECT_EQ(frameOf("puzzle"), 3);
}

// A press during the ball's return stops the return: the ball stays with the pointer.
TEST_F(Maze, APressDuringTheReturnStopsIt) {
  down();
  to(kCorner1);
  up();
  wait(500);
  auto mid = ballAt();
  EXPECT_GT(mid.x, LineMaze::kStart.x);
  down();
  EXPECT_FALSE(rt.tweens().running(*ball()));
  to({mid.x, -194.2});
  wait(1000);
  EXPECT_NEAR(ball()->x(), mid.x, 1e-6);
  EXPECT_TRUE(maze()->dragging());
}

// A maze discarded while its ball is dragged hears the pointer no more and never solves.
TEST_F(Maze, AMazeLeftWhileDraggingNeverSetsItsFlag) {
  std::weak_ptr<stage::DisplayObject> left = maze()->weak_from_this();
  down();
  for (auto p : {kCorner1, kCorner2, kOnGoal}) to(p);
  room->showView("bg1");
  up();
  EXPECT_FALSE(room->flag("open12"));
  if (auto m = std::static_pointer_cast<LineMaze>(left.lock())) {
    EXPECT_FALSE(m->dragging());
  }
  go("zoom13");
  EXPECT_EQ(frameOf("puzzle"), 2);
}

}  // namespace level5test
