// Level 10's room and its clip classes, each bound to its art symbol in the library "level10".
#pragma once
#include "stage/classes.h"

namespace levels {

void registerLevel10(stage::Classes& classes);

}  // namespace levels
