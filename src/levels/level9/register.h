// Level 9's room and its clip classes, each bound to its art symbol in the library "level9".
#pragma once
#include "stage/classes.h"

namespace levels {

void registerLevel9(stage::Classes& classes);

}  // namespace levels
