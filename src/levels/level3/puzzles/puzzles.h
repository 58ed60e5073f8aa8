// Level 3's puzzles: the five code-wheel locks, the ball maze, the clock and the difference
// picture, with the rules of the maze and the clock as plain functions.
#pragma once
#include <array>
#include <functional>

#include "engine/toolkit/dial_lock.h"
#include "stage/geometry.h"

namespace levels::l3 {

// ---- locks.cpp: the code-wheel locks, each answer written once ------------------------------
// A lock's dials and answer, and what its success does; the displays that show a solved code
// read the same DialSpec.
struct Lock {
  engine::DialSpec spec;
  engine::Effects effect;
};
namespace locks {
extern const Lock bookshelf, paper, redBox, innerBox, greenBox;
}  // namespace locks

// The bookshelf's lock: its own second frame is the shelf open, offering item 1.
class Bookshelf : public engine::DialLock {
 public:
  Bookshelf() : DialLock(locks::bookshelf.spec, locks::bookshelf.effect) {}

 protected:
  void frames() override;
};

// ---- maze.cpp -------------------------------------------------------------------------------
// The ball maze of item 26's panel: four arrows step the ball over 54 cells; the cells under
// the ball are marked visited, and the path from the top row to the bottom right gives item 27.
class Maze : public engine::ObjectClip {
 protected:
  void frames() override;

 private:
  void arm();
  void press(int arrow);
  void reset();
  stage::Clip* cell(int k) const;
};

namespace maze {

inline constexpr int kCols = 6, kRows = 9;
inline constexpr stage::Point kStart{-84.3, -185.1};
// The cells the ball must have visited, from the top row's second cell to the bottom right.
inline constexpr std::array<int, 15> kPath{2, 8, 14, 15, 16, 17, 23, 29, 28, 34, 40, 46, 47, 53, 54};

// The ball's place after a press of arrow a1 (left), a2 (up), a3 (down) or a4 (right): one step
// on when its bound allows, else where it was.
stage::Point move(stage::Point ball, int arrow);
// The ball's place over cell k (1 to 54, rows of six from the top left).
stage::Point cellCentre(int k);
bool pathDone(const std::function<bool(int)>& visited);

}  // namespace maze

// ---- clock.cpp ------------------------------------------------------------------------------
namespace turns {

// The hand's angle for a pointer at `local` in the clock's coordinates: whole degrees, -180 to 180.
int angleOf(stage::Point local);

// The turn counters of one clock.
struct Count {
  int countt = 0;   // zone progress of the turn under way, 0 to 3
  int countt1 = 0;  // whole turns in the current drag
  int countt2 = 0;  // completed sets of four turns
  bool okvar = false;  // the turning order is reversed
  // One pointer move; over[k] tells whether zone hit(k+1) overlaps the hand's test area.
  void move(const std::array<bool, 4>& over);
  // The pointer is released; true when this completes the second set with the gate open.
  bool release(bool gate);
};

}  // namespace turns

// The clock of "zoom49": the hand is dragged round the dial; four turns one way, a release, four
// turns the other way and a release open it, once item 31 has been inspected.
class Clock : public engine::ObjectClip {
 protected:
  void frames() override;

 private:
  turns::Count count_;
  void grab();
  void turn(stage::Point stagePt);
  void letGo();
  void showCount();
};

// ---- difference.cpp -------------------------------------------------------------------------
// The difference picture of "zoom26": ten spots, each found by a tap (opacity 1); the tenth
// sets open25 and shows "zoom25", where the key waits.
class Difference : public engine::ObjectClip {
 protected:
  void frames() override;

 private:
  void found(int k);
};

}  // namespace levels::l3
