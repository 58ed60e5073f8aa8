// Binds level 5's room, object clips, panel contents and puzzles to their symbols of the
// library "level5".
#pragma once
#include "stage/classes.h"

namespace levels {

void registerLevel5(stage::Classes& classes);

}  // namespace levels
