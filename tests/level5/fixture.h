// Level 5's room on its art, with the room test kit's stand-in shell and verbs.
#pragma once
#include "levels/level5/register.h"
#include "levels/level5/room.h"
#include "rooms/kit.h"

namespace level5test {

struct Level5 : roomkit::RoomTest<levels::level5> {
  Level5() : RoomTest(roomkit::levelArt(5), "level5", levels::registerLevel5) {}
};

}  // namespace level5test
