// Level 7's room and its clip classes, each bound to its art symbol in the library "level7".
#pragma once
#include "stage/classes.h"

namespace levels {

void registerLevel7(stage::Classes& classes);

}  // namespace levels
