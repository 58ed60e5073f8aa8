/*
 * Swaps unlit bulb pictures for lit ones through alpha alone, for one bulb or for those whose
 * flags c1 to c6 are set.
 */
#include "levels/level3/bulbs.h"

#include <string>

#include "engine/object_clip.h"

namespace levels::l3 {

void lightBulb(const stage::Container* lamp, int k) {
  engine::setAlphaAt(lamp, "bulp" + std::to_string(k), 1);
  engine::setAlphaAt(lamp, "bu" + std::to_string(k), 0);
}

void showBulbs(const stage::Container* lamp, const engine::Room& room) {
  for (int k = 1; k <= kBulbs; ++k)
    if (room.flags.get("c", k)) lightBulb(lamp, k);
}

}  // namespace levels::l3
