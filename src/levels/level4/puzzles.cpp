/*
 * Runs two puzzles that report success through room flags. The dial lock hands its answer to the
 * engine and opens the green box from its effect. The drag puzzle arms its pieces shortly after
 * creation, follows one from pointer down to pointer up, and tests the whole layout at each drop.
 */
#include "levels/level4/puzzles.h"

#include "engine/object_clip.h"
#include "stage/runtime.h"

namespace levels::l4 {

namespace {
engine::DialSpec puz1Spec() {
  engine::DialSpec s;
  // The same array feeds showAnswer, so the code accepted and the code displayed change together.
  s.answer.assign(kPuz1Answer.begin(), kPuz1Answer.end());
  s.last = 4;
  s.wrapTo = 2;
  s.gate = "pan7";
  return s;
}
}  // namespace

puz1::puz1() : DialLock(puz1Spec()) {}

void puz1::outfun1(engine::Room& room) {
  // Must precede the move to frame 3, whose script reads pan1 to decide whether to show the
  // answer.
  room.setFlag("pan1");
  engine::sendTo(&room, "panel9.greenbox", 3);
}

namespace {
// The zone each piece must overlap: g1 a2, g2 a3, g3 a1, g4 a1, g5 a2.
constexpr std::array<int, 5> kZoneOf{2, 3, 1, 1, 2};
}  // namespace

void puz2::created() {
  stop();
  // The timer holds a weak pointer, so a puzzle destroyed within the 100 ms is neither kept alive
  // nor touched.
  std::weak_ptr<stage::DisplayObject> w = weak_from_this();
  stage::rt().sched().after(100, [w] {
    if (auto self = w.lock()) static_cast<puz2&>(*self).startfun();
  });
}

void puz2::startfun() {
  for (int g = 1; g <= 5; ++g)
    if (auto* p = child("g", g)) {
      p->buttonMode = true;
      p->on<&puz2::dragFun>(stage::Ev::PointerDown, *this);
    }
}

void puz2::dragFun(stage::Event& e) {
  if (!e.currentTarget) return;
  dragged_ = e.currentTarget->weak_from_this();
  e.currentTarget->startDrag();
  // Listens on the stage, so a release away from the piece still ends the drag; upFun removes the
  // listener.
  stage::rt().stage().on<&puz2::upFun>(stage::Ev::PointerUp, *this);
}

std::array<std::array<bool, 3>, 5> puz2::overlaps() const {
  std::array<std::array<bool, 3>, 5> hits{};
  for (int g = 1; g <= 5; ++g)
    for (int a = 1; a <= 3; ++a) {
      auto* piece = child("g", g);
      auto* zone = child("a", a);
      hits[g - 1][a - 1] = piece && zone && piece->hitTestObject(*zone);
    }
  return hits;
}

bool puz2::placed() const {
  auto hits = overlaps();
  // Piece g2 (index 1) needs zone 3, so hits[1][2] is tested. Overlapping further zones does not
  // count against a piece.
  for (int g = 0; g < 5; ++g)
    if (!hits[g][kZoneOf[g] - 1]) return false;
  return true;
}

void puz2::upFun() {
  stage::DisplayObject::stopDrag();
  dragged_.reset();
  stage::rt().stage().off<&puz2::upFun>(stage::Ev::PointerUp, *this);
  engine::Room* r = room();
  if (!r || !placed() || !r->flag("pan12")) return;
  callfun();
  engine::requestAd(*r);
}

void puz2::callfun() {
  engine::Room* r = room();
  if (!r) return;
  // Set first: release 4 is gated on pan11, and the "zoom23" view reads it to put the locker on
  // frame 5.
  r->setFlag("pan11");
  r->freefun(4);
  r->showView("zoom23");
}

}  // namespace levels::l4
