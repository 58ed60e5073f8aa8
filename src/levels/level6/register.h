// Binds level 6's room, object clips, panel contents and puzzles to their symbols of the
// library "level6".
#pragma once
#include "stage/classes.h"

namespace levels {

void registerLevel6(stage::Classes& classes);

}  // namespace levels
