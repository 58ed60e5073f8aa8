// Level 3's puzzles: the code-wheel locks, the ball maze, the clock and the difference picture,
// with the rules of the maze and the clock as plain functions.
#pragma once
#include <array>
#include <functional>

#include "stage/classes.h"
#include "stage/geometry.h"

namespace levels::l3 {

void addCodeWheels(stage::Classes& c);
void addMaze(stage::Classes& c);
void addClock(stage::Classes& c);
void addDifference(stage::Classes& c);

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

}  // namespace levels::l3
