// Level 1's room on its art, with the room test kit's stand-in shell, and the verbs of its own
// engine: items taken from loose pick-ups, selected by a tap on their icon, used on a target.
#pragma once
#include <string>
#include <vector>

#include "levels/level1/register.h"
#include "levels/level1/room.h"
#include "rooms/kit.h"

namespace level1test {

struct Level1 : roomkit::RoomTest<levels::level1> {
  Level1() : RoomTest(roomkit::levelArt(1), "level1", levels::registerLevel1) {
    pickupPrefix = "object";  // items are taken from loose pick-ups objectN
  }

  // Shows a view; one already shown is entered again through "endpage"'s neighbour "page12".
  void show(const std::string& label) { go(label, label == "page12" ? "page11" : "page12"); }
  void select(int n) { press(room->icon(n)); }
  // Item n selected, then the target at `path` tapped.
  void useOn(int n, const std::string& path) {
    select(n);
    press(path);
  }
  int slotOf(int n) const { return room->icon(n)->props().getInt("blockid"); }
  int itemIn(int i) const { return room->inventory.itemIn(i); }
  // Slots 1 to 15 in order: the item each holds, 0 for an empty one, up to the last taken.
  std::vector<int> slots() const { return roomkit::slotItems(room->inventory); }
  double nextAlpha() const { return at("next_inv")->alpha(); }
  bool nextCovered() const { return shown("nhit"); }
};

}  // namespace level1test
