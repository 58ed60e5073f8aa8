#include "levels/level3/puzzles/puzzles.h"

namespace levels::l3 {

namespace maze {

namespace {
constexpr double kStepX = 33, kStepY = 41;
}

stage::Point move(stage::Point b, int arrow) {
  switch (arrow) {
    case 1: if (b.x >= -52) b.x -= kStepX; break;
    case 2: if (b.y >= -142.95) b.y -= kStepY; break;
    case 3: if (b.y <= 106) b.y += kStepY; break;
    case 4: if (b.x <= 51.45) b.x += kStepX; break;
    default: break;
  }
  return b;
}

stage::Point cellCentre(int k) {
  int row = (k - 1) / kCols, col = (k - 1) % kCols;
  return {kStart.x + col * kStepX, kStart.y + row * kStepY};
}

bool pathDone(const std::function<bool(int)>& visited) {
  for (int k : kPath)
    if (!visited(k)) return false;
  return true;
}

}  // namespace maze

namespace {
constexpr int kCells = maze::kCols * maze::kRows;
}

void Maze::frames() {
  frame(3, [this] {
    iconFrame(26, 2);
    offer("thing27");
  });
  startAfter(100, [](engine::RoomClip& c) { static_cast<Maze&>(c).arm(); });
}

// The arrows show the hand cursor; the reset button takes its press without one.
void Maze::arm() {
  onTap("a5", [this] { reset(); }, stage::Ev::PointerDown, false);
  for (int a = 1; a <= 4; ++a) onTap("a" + std::to_string(a), [this, a] { press(a); });
}

stage::Clip* Maze::cell(int k) const { return dynamic_cast<stage::Clip*>(child("g", k)); }

// Every press, moved or not, marks the cells under the ball and asks for an advert; the path
// done, the maze goes to its frame 3 300 ms later (again at each further press).
void Maze::press(int arrow) {
  auto* ball = child("ball");
  if (!ball) return;
  auto to = maze::move({ball->x(), ball->y()}, arrow);
  ball->setPos(to.x, to.y);
  if (auto* hit = find("ball.hit"))
    for (int k = 1; k <= kCells; ++k)
      if (auto* c = cell(k); c && c->hitTestObject(*hit)) c->gotoAndStop(2);
  if (maze::pathDone([this](int k) { return cell(k) && cell(k)->currentFrame() == 2; }))
    later(300, [](engine::RoomBase& r) { run(r, {engine::ad(), engine::go("panel6.puzzle", 3)}); });
  ad();
}

void Maze::reset() {
  if (auto* ball = child("ball")) ball->setPos(maze::kStart.x, maze::kStart.y);
  for (int k = 1; k <= kCells; ++k)
    if (auto* c = cell(k)) c->gotoAndStop(1);
}

}  // namespace levels::l3
