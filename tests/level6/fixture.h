// Level 6's room on its art, with the room test kit's stand-in shell and verbs.
#pragma once
#include "levels/level6/register.h"
#include "levels/level6/room.h"
#include "rooms/kit.h"

namespace level6test {

struct Level6 : roomkit::RoomTest<levels::level6> {
  Level6() : RoomTest(roomkit::levelArt(6), "level6", levels::registerLevel6) {}
};

}  // namespace level6test
