// Level 3's room and its clip classes, registered under their symbol names in "level3".
#pragma once
#include "stage/classes.h"

namespace levels {

void registerLevel3(stage::Classes& classes);

}  // namespace levels
