// The first-generation room engine of levels 3 to 6: the toolkit's Room (toolkit/room.h) with
// the first generation's rules, Generation{} (toolkit/generation.h), and each room's constants
// in its RoomConfig (the strip, pages, panel slides and start delay are a room's own here).
#pragma once
#include "engine/gen1/room_config.h"
#include "engine/toolkit/room.h"

namespace engine::gen1 {

using Room = engine::Room;

}  // namespace engine::gen1
