#include "levels/level5/puzzles/puzzles.h"
#include "stage/runtime.h"

namespace levels::l5 {

namespace {
constexpr double kLineWidth = 8;
constexpr std::uint32_t kLineColour = 0x003399;
constexpr stage::Ms kReturnMs = 1000;
}  // namespace

// The ball answers 100 ms after the maze is made; a maze taken off the screen stops listening.
void LineMaze::frames() {
  on<&LineMaze::detach>(stage::Ev::RemovedFromStage, *this);
  startAfter(100, [](engine::RoomClip& c) { static_cast<LineMaze&>(c).arm(); });
}

void LineMaze::arm() {
  if (auto* ball = child("ball")) {
    ball->buttonMode = true;
    ball->on<&LineMaze::press>(stage::Ev::PointerDown, *this);
  }
}

// The ball follows the pointer from where it is pressed; the line starts there. A press during
// the ball's return stops the return, so the drag alone places the ball.
void LineMaze::press() {
  auto* ball = child("ball");
  auto* layer = childAs<stage::Clip>("mc");
  if (!ball || !layer) return;
  stage::rt().tweens().kill(*ball);
  ball->startDrag();
  auto& g = layer->graphics();
  g.lineStyle(kLineWidth, kLineColour);
  g.moveTo(ball->x(), ball->y());
  auto& st = stage::rt().stage();
  st.on<&LineMaze::move>(stage::Ev::PointerMove, *this);
  st.on<&LineMaze::release>(stage::Ev::PointerUp, *this);
  dragging_ = true;
}

bool LineMaze::touchesWall() const {
  auto* ball = child("ball");
  if (!ball) return false;
  for (int k = 1; k <= kWalls; ++k)
    if (auto* wall = child("hit", k); wall && ball->hitTestObject(*wall)) return true;
  return false;
}

// The goal flag follows every move; a wall ends the attempt; the pen draws to the pointer
// (after a wall nothing: the cleared layer has no line style).
void LineMaze::move(stage::Event& e) {
  if (!dragging_) return;
  if (!inRoom()) return endAttempt();  // a maze no longer shown hears nothing
  auto* ball = child("ball");
  auto* goal = child("hit");
  goal_ = ball && goal && ball->hitTestObject(*goal);
  if (touchesWall()) endAttempt();
  if (auto* layer = childAs<stage::Clip>("mc")) {
    auto p = layer->globalToLocal(e.stagePos);
    layer->graphics().lineTo(p.x, p.y);
  }
}

void LineMaze::detach() {
  dragging_ = false;
  auto& st = stage::rt().stage();
  st.off<&LineMaze::move>(stage::Ev::PointerMove, *this);
  st.off<&LineMaze::release>(stage::Ev::PointerUp, *this);
}

void LineMaze::endAttempt() {
  detach();
  if (auto* ball = child("ball")) {
    if (stage::rt().input().dragged() == ball) stage::DisplayObject::stopDrag();
    stage::rt().tweens().to(ball->shared_from_this(), {.x = kStart.x, .y = kStart.y}, kReturnMs);
  }
  if (auto* layer = childAs<stage::Clip>("mc")) layer->graphics().clear();
}

// A release ends the attempt; on the goal it solves the maze. Only the goal flag of the last
// move counts, and it is never cleared.
void LineMaze::release() {
  if (!dragging_) return;
  const bool shown = inRoom();
  endAttempt();
  if (!shown || !goal_) return;
  auto hold = shared_from_this();  // the holder's frame 3 discards this maze
  effects({engine::set("open12"), engine::go("puzzle", 3), engine::ad()});
}

}  // namespace levels::l5
