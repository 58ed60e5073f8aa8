#include "levels/level3/register.h"

#include "levels/level3/level3.h"
#ifdef ESCAPE_LEVEL3_PARTS
#include "levels/level3/parts.h"
#endif

namespace levels {

void registerLevel3(stage::Classes& classes) {
  classes.add<level3>("level3", "level3");
#ifdef ESCAPE_LEVEL3_PARTS
  l3::registerParts(classes);
#endif
}

}  // namespace levels
