// Level 1's classes, bound to their art symbols.
#pragma once
#include "stage/classes.h"

namespace levels {

void registerLevel1(stage::Classes& classes);

}  // namespace levels
