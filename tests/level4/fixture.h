// Level 4's room on its art, with the room test kit's stand-in shell and verbs.
#pragma once
#include "levels/level4/register.h"
#include "levels/level4/room.h"
#include "rooms/kit.h"

namespace level4test {

struct Level4 : roomkit::RoomTest<levels::level4> {
  Level4() : RoomTest(roomkit::levelArt(4), "level4", levels::registerLevel4) {}
};

}  // namespace level4test
