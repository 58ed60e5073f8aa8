// Level 2's classes, bound to their art symbols.
#pragma once
#include "stage/classes.h"

namespace levels {

void registerLevel2(stage::Classes& classes);

}  // namespace levels
