// Level 2's room on its art, with the room test kit's stand-in shell, and the verbs of its own
// engine: items taken from their pick-ups, selected by a tap on their icon.
#pragma once
#include <string>
#include <vector>

#include "levels/level2/register.h"
#include "levels/level2/room.h"
#include "rooms/kit.h"

namespace level2test {

struct Level2 : roomkit::RoomTest<levels::level2> {
  Level2() : RoomTest(roomkit::levelArt(2), "level2", levels::registerLevel2) {}

  // Item n taken from a loose pick-up objectN.
  void take(int n) {
    auto* p = named("object" + std::to_string(n));
    room->wirePickup(p);
    stage::Input::dispatch(stage::Ev::PointerDown, p, {});
    flush();
  }
  void pick(std::initializer_list<int> items) {
    for (int n : items) take(n);
  }
  void select(int n) { press(room->icon(n)); }
  int itemIn(int i) const { return room->inventory.itemIn(i); }
  // Slots 1 to 15 in order: the item each holds, up to the last taken.
  std::vector<int> slots() const {
    std::vector<int> v;
    for (int i = 1; i <= 15; ++i) v.push_back(room->inventory.slotTaken(i) ? itemIn(i) : 0);
    while (!v.empty() && v.back() == 0) v.pop_back();
    return v;
  }
  std::vector<stage::Glow> glows(int n) const { return room->icon(n)->filters; }
};

}  // namespace level2test
