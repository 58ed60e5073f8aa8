/*
 * Turns drags of the clock's hand into counted full turns and shows "zoom46" once solved. A press
 * adds stage listeners, each move rotates the hand and passes the zones under its tip to the
 * counter, and letting go removes the listeners and judges the turns.
 */
#include <cmath>
#include <numbers>

#include "levels/level3/puzzles/puzzles.h"
#include "stage/runtime.h"

namespace levels::l3 {

namespace turns {

int angleOf(stage::Point p) {
  return static_cast<int>(std::lround(std::atan2(p.y, p.x) * 180 / std::numbers::pi));
}

// Takes at most one step per call, and only onto the next zone in order: going forward with countt
// 2, only hit3 moves it to 3.
void Count::move(const std::array<bool, 4>& over) {
  // Forward the zones come hit1 to hit4, reversed hit4 to hit1; reaching the last ends a turn.
  for (int i = 0; i < 4; ++i) {
    int zone = okvar ? 3 - i : i;
    if (!over[static_cast<std::size_t>(zone)] || countt != i) continue;
    if (i < 3) {
      countt = i + 1;
    } else {
      countt = 0;
      ++countt1;
    }
    return;
  }
}

// Exactly four turns count; 3 or 5 are just cleared. The first success reverses the zone order,
// the second returns the gate.
bool Count::release(bool gate) {
  bool set = countt1 == 4;
  countt1 = 0;
  if (!set) return false;
  okvar = true;
  ++countt2;
  return countt2 == 2 && gate;
}

}  // namespace turns

namespace {
// The addresses, not the equal values, tell the two listeners apart for removal.
constexpr char kMoveTag = 0, kUpTag = 0;
}

void Clock::frames() {
  onTap("a1", [this] { grab(); });
}

// A press on the hand follows the pointer over the whole stage until it is released.
void Clock::grab() {
  auto& st = stage::rt().stage();
  st.on(stage::Ev::PointerMove, {this, &kMoveTag}, weak_from_this(),
        [this](stage::Event& e) { turn(e.stagePos); });
  st.on(stage::Ev::PointerUp, {this, &kUpTag}, weak_from_this(), [this](stage::Event&) { letGo(); });
}

void Clock::showCount() {
  if (auto* t = childAs<stage::TextField>("txt1")) t->setText(std::to_string(count_.countt1));
}

void Clock::turn(stage::Point stagePt) {
  int angle = turns::angleOf(globalToLocal(stagePt));
  if (auto* hand = child("a1")) hand->setRotation(angle + 20);
  for (int k = 2; k <= 7; ++k)
    if (auto* part = child("a", k)) part->setRotation(angle + 90);
  // The tip sits inside the hand, so it is tested after the rotation.
  auto* tip = find("a1.hit");
  if (!tip) return;
  std::array<bool, 4> over{};
  for (int z = 1; z <= 4; ++z)
    if (auto* zone = child("hit", z)) over[static_cast<std::size_t>(z - 1)] = zone->hitTestObject(*tip);
  int before = count_.countt1;
  count_.move(over);
  if (count_.countt1 != before) showCount();
}

void Clock::letGo() {
  auto hold = shared_from_this();
  auto& st = stage::rt().stage();
  st.off(stage::Ev::PointerMove, {this, &kMoveTag});
  st.off(stage::Ev::PointerUp, {this, &kUpTag});
  bool solved = count_.release(flag("vt1"));
  showCount();
  if (solved) effects({engine::set("open40"), engine::release(7), engine::view("zoom46"), engine::ad()});
}

}  // namespace levels::l3
