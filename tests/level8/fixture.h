// Level 8's room on its art, with the room test kit's stand-in shell and verbs.
#pragma once
#include <memory>
#include <string>

#include "levels/level8/register.h"
#include "levels/level8/room.h"
#include "rooms/kit.h"

namespace level8test {

struct Level8 : roomkit::LevelRoom<levels::level8, 8, levels::registerLevel8> {
};

}  // namespace level8test
