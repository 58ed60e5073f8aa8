// Level 5's puzzles: the three dial locks (the box's, drum 1's and drum 2's), each answer written
// once, and the line maze of the maze holder on "zoom13".
#pragma once
#include "engine/toolkit/dial_lock.h"

namespace levels::l5 {

// ---- locks.cpp ------------------------------------------------------------------------------
// A lock's dials and answer, and what its success does. Every instance of a lock class is a
// complete lock: the box's on "zoom10" and its copies on the box of "zoom8" and of the room
// view, the drums' on their frame 2.
struct Lock {
  engine::DialSpec spec;
  engine::Effects effect;
};
namespace locks {
extern const Lock box, drum1, drum2;
}  // namespace locks

// ---- maze.cpp -------------------------------------------------------------------------------
// The line maze: the ball is dragged through the corridor while a line follows the pointer; a
// wall touched, or a release off the goal, sends the ball back and wipes the line; a release on
// the goal sets open12 and opens the holder on its frame 3.
class LineMaze : public engine::ObjectClip {
 public:
  static constexpr stage::Point kStart{-502.2, -194.2};  // where the ball returns, in 1 s
  static constexpr int kWalls = 21;
  bool goal() const { return goal_; }
  bool dragging() const { return dragging_; }

  void press();
  void move(stage::Event& e);
  void release();

 protected:
  void frames() override;

 private:
  bool goal_ = false;
  bool dragging_ = false;
  void arm();
  void endAttempt();
  void detach();  // the stage-wide handlers off
  bool touchesWall() const;
};

}  // namespace levels::l5
