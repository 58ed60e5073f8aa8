#include "levels/level8/register.h"

#include "engine/toolkit/classes.h"
#include "levels/level8/room.h"

namespace levels {

void registerLevel8(stage::Classes& classes) {
  using engine::make;
  engine::registerRows(classes, "level8", {
      {"level8", make<level8>()},
  });
}

}  // namespace levels
