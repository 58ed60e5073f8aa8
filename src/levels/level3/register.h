// Level 3's room and its clip classes, each bound to its art symbol in the library "level3".
#pragma once
#include "stage/classes.h"

namespace levels {

void registerLevel3(stage::Classes& classes);

}  // namespace levels
