// Binds level 4's room, object clips, panel contents and puzzles to their symbols of the
// library "level4".
#pragma once
#include "stage/classes.h"

namespace levels {

void registerLevel4(stage::Classes& classes);

}  // namespace levels
