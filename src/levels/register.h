// Registers every built-in room and its clip classes. Each room folder levelN/ provides
// levels/levelN/register.h declaring levels::registerLevelN(stage::Classes&).
#pragma once
#include "stage/classes.h"

namespace levels {

void registerLevels(stage::Classes& classes);

}  // namespace levels
