#include "levels/register.h"

#include "levels/level3/register.h"
#include "levels/level4/register.h"

namespace levels {

void registerLevels(stage::Classes& classes) {
  registerLevel3(classes);
  registerLevel4(classes);
}

}  // namespace levels
