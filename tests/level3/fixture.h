// Level 3's room with all its art, on the room test kit.
#pragma once
#include <string>

#include "levels/level3/register.h"
#include "levels/level3/room.h"
#include "rooms/kit.h"

namespace level3test {

struct Room3 : roomkit::RoomTest<levels::level3> {
  Room3() : RoomTest(roomkit::levelArt(3), "level3", levels::registerLevel3) {}

  void show(const char* label) {
    room->showView(label);
    flush();
  }
  // Item n put into the strip, as a clip's hand-over would, without its taken flag.
  void hold(int n) {
    room->addstorage(room->icon(n), n);
    room->move_inv();
  }
};

}  // namespace level3test
