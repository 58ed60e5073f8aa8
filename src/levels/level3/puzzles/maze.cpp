// The ball maze of item 26's panel: four arrows step the ball over 54 cells; the cells under
// the ball are marked visited, and the path from the top row to the bottom right gives item 27.
#include "engine/object_clip.h"
#include "levels/level3/library.h"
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

class Maze : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(3, [this] {
      iconFrame(26, 2);
      offer("thing27");
    });
    step(100, [](engine::RoomClip& c) { static_cast<Maze&>(c).arm(); });
  }

 private:
  // The arrows show the hand cursor; the reset button takes its press without one.
  void arm() {
    onTap("a5", [this] { reset(); }, stage::Ev::PointerDown, false);
    for (int a = 1; a <= 4; ++a) onTap("a" + std::to_string(a), [this, a] { press(a); });
  }

  stage::Clip* cell(int k) const { return dynamic_cast<stage::Clip*>(child("g", k)); }

  void press(int arrow) {
    auto* ball = child("ball");
    if (!ball) return;
    auto to = maze::move({ball->x(), ball->y()}, arrow);
    ball->setPos(to.x, to.y);
    if (auto* hit = find("ball.hit"))
      for (int k = 1; k <= kCells; ++k)
        if (auto* c = cell(k); c && c->hitTestObject(*hit)) c->gotoAndStop(2);
    if (maze::pathDone([this](int k) { return cell(k) && cell(k)->currentFrame() == 2; }))
      step(300, [](engine::RoomClip& c) {
        auto* r = c.room();
        if (!r) return;
        engine::requestAd(*r);
        engine::sendTo(r, "panel6.puzzle", 3);
      });
    ad();
  }

  void reset() {
    if (auto* ball = child("ball")) ball->setPos(maze::kStart.x, maze::kStart.y);
    for (int k = 1; k <= kCells; ++k)
      if (auto* c = cell(k)) c->gotoAndStop(1);
  }
};

}  // namespace

void addMaze(stage::Classes& c) { c.add<Maze>("sol5", kLib); }

}  // namespace levels::l3
