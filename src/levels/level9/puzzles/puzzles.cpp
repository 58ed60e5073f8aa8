/*
 * Supplies the settings of level 9's four dial locks and runs its ring puzzle. Each lock is a pair
 * of functions, one for the dials and one for the effects of success, which the level's
 * registration hands to the shared lock class. The rings keep their own state: a delayed start
 * binds the taps, a tap locks or replays one ring, and the last ring to lock starts the effects on
 * the room.
 */
#include <string>

#include "engine/toolkit/puzzle_effects.h"
#include "levels/level9/puzzles/puzzles.h"
#include "levels/level9/room.h"

namespace levels::l9 {

namespace {

using engine::DialSpec;

std::string ringPath(int k) { return "cir.s" + std::to_string(k); }

// Fixes n at 3 and leaves f at its default of 2, so the lock gets a test that needs just the room.
bool item3Inspected(const engine::RoomBase& r) { return inspected(r, 3); }

}  // namespace

// A clip that is not found counts as not inspected. For n = 3 the path is
// storagedevice.stobj3.obj3.
bool inspected(const engine::RoomBase& room, int n, int f) {
  const std::string k = std::to_string(n);
  auto* c = engine::clipAt(&room, "storagedevice.stobj" + k + ".obj" + k);
  return c && c->currentFrame() == f;
}

// prefix, answer, frames per dial, gate; each dial starts on the frame its art names in `start`.
DialSpec sop1() {
  // The rule for spot 2 sets use2, so item 15 has to be used there before this gate opens.
  return {.prefix = "s", .answer = {2, 1, 3}, .last = 3, .gate = "use2", .startProp = "start"};
}
DialSpec sop2() {
  return {.prefix = "s", .answer = {2, 1, 6, 2, 21, 7, 20, 5, 14}, .last = 26, .gate = "open10",
          .startProp = "start"};
}
DialSpec sop3() {
  return {.prefix = "s", .answer = {6, 9, 5, 3}, .last = 9, .startProp = "start",
          .holds = item3Inspected};
}
DialSpec sop4() {
  return {.prefix = "s", .answer = {2, 1, 4, 3}, .last = 4, .gate = "use8", .startProp = "start"};
}
engine::Effects sop1Effect() { return {engine::set("open1"), engine::toParent("zoom7")}; }
engine::Effects sop2Effect() { return {engine::set("open2"), engine::toParent("zoom11")}; }
// open3 first: it is the release's gate.
engine::Effects sop3Effect() {
  return {engine::set("open3"), engine::release(1), engine::toParent("zoom14")};
}
engine::Effects sop4Effect() { return {engine::set("open4"), engine::toParent("zoom26")}; }

// ---- The rings ---------------------------------------------------------------------------------

stage::Clip* Rings::ring(int k) const { return engine::clipAt(this, ringPath(k) + ".s"); }

void Rings::frames() {
  frame(1, [this] {
    startAfter(100, [](engine::RoomClip& c) { static_cast<Rings&>(c).startfun(); });
  });
}

void Rings::startfun() {
  for (int k = 1; k <= 4; ++k) onTap(ringPath(k), [this, k] { click_fun(k); });
}

void Rings::click_fun(int k) {
  auto* r = room();
  if (solved_ || !r || !inspected(*r, 4) || locked(k)) return;
  stage::Clip* s = ring(k);
  if (!s) return;
  s->stop();
  const Window w = kWindows[static_cast<std::size_t>(k - 1)];
  // Read after the stop, so the frame judged is the one the ring rests on.
  const int at = s->currentFrame();
  // Both ends count: ring 1 locks on frames 6 to 9, and frame 10 is a miss.
  if (at >= w.from && at <= w.to) {
    my_[static_cast<std::size_t>(k - 1)] = true;
    // The tap handler goes; the hand cursor stays until the puzzle is solved.
    dropTap(ringPath(k));
    if (auto* t = find(ringPath(k))) t->buttonMode = true;
  } else {
    // A ring missed twice and locked before the second restart stays locked.
    startAfter(300, [k](engine::RoomClip& c) {
      auto& rings = static_cast<Rings&>(c);
      if (auto* a = rings.ring(k); a && !rings.locked(k)) a->play();
    });
  }
  for (bool m : my_)
    if (!m) return;
  // Set before the delay, so another call within the 300 ms returns early and cannot schedule the
  // effects twice.
  solved_ = true;
  for (int j = 1; j <= 4; ++j) dropTap(ringPath(j));
  later(300, [](engine::RoomBase& room) {
    engine::run(room, {engine::set("open5"), engine::release(2), engine::toParent("zoom21")});
  });
  ad();
}

}  // namespace levels::l9
