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
  Level2() : RoomTest(roomkit::levelArt(2), "level2", levels::registerLevel2) {
    pickupPrefix = "object";  // items are taken from loose pick-ups objectN
  }

  void pick(std::initializer_list<int> items) {
    for (int n : items) take(n);
  }
  void select(int n) { press(room->icon(n)); }
  int itemIn(int i) const { return room->inventory.itemIn(i); }
  // Slots 1 to 15 in order: the item each holds, 0 for an empty one, up to the last taken.
  std::vector<int> slots() const { return roomkit::slotItems(room->inventory); }
  std::vector<stage::Glow> glows(int n) const { return room->icon(n)->filters; }
};

}  // namespace level2test
