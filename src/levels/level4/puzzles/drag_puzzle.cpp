// The drag puzzle of "zoom24": its pieces are armed 100 ms after it is made; the right drop,
// once panel 7 has been opened, releases item 35 and leads back to the locker.
#include "levels/level4/puzzles/puzzles.h"
#include "stage/runtime.h"

namespace levels::l4 {

namespace {
// The zone each piece must overlap: g1 a2, g2 a3, g3 a1, g4 a1, g5 a2.
constexpr std::array<int, 5> kZoneOf{2, 3, 1, 1, 2};
}  // namespace

void DragPuzzle::frames() {
  startAfter(100, [](engine::RoomClip& c) { static_cast<DragPuzzle&>(c).startfun(); });
}

void DragPuzzle::startfun() {
  for (int g = 1; g <= 5; ++g)
    if (auto* p = child("g", g)) {
      p->buttonMode = true;
      p->on<&DragPuzzle::dragFun>(stage::Ev::PointerDown, *this);
    }
}

void DragPuzzle::dragFun(stage::Event& e) {
  if (!e.currentTarget) return;
  dragged_ = e.currentTarget->weak_from_this();
  e.currentTarget->startDrag();
  stage::rt().stage().on<&DragPuzzle::upFun>(stage::Ev::PointerUp, *this);
}

std::array<std::array<bool, 3>, 5> DragPuzzle::overlaps() const {
  std::array<std::array<bool, 3>, 5> hits{};
  for (int g = 1; g <= 5; ++g)
    for (int a = 1; a <= 3; ++a) {
      auto* piece = child("g", g);
      auto* zone = child("a", a);
      hits[g - 1][a - 1] = piece && zone && piece->hitTestObject(*zone);
    }
  return hits;
}

bool DragPuzzle::piecesPlaced() const {
  auto hits = overlaps();
  for (int g = 0; g < 5; ++g)
    if (!hits[g][kZoneOf[g] - 1]) return false;
  return true;
}

// A solve keeps the pieces live: a later one repeats the way back, and item 35 leaves once.
void DragPuzzle::upFun() {
  stage::DisplayObject::stopDrag();
  dragged_.reset();
  stage::rt().stage().off<&DragPuzzle::upFun>(stage::Ev::PointerUp, *this);
  if (!piecesPlaced() || !flag("pan12")) return;
  effects({engine::set("pan11"), engine::release(4), engine::view("zoom23"), engine::ad()});
}

}  // namespace levels::l4
