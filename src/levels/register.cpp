#include "levels/register.h"

#include "levels/rooms_include.inc"

namespace levels {

void registerLevels(stage::Classes& classes) {
#include "levels/rooms_register.inc"
  (void)classes;
}

}  // namespace levels
