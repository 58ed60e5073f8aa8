// Level 8's room and its clip classes, each bound to its art symbol in the library "level8".
#pragma once
#include "stage/classes.h"

namespace levels {

void registerLevel8(stage::Classes& classes);

}  // namespace levels
