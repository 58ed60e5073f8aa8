// The strip of fifteen slots shown five at a time on three pages, as levels 1 and 2 keep it:
// no marker glows, the next arrow following the page shown alone, page 3's arrow never
// latching (its latch slot 16 does not exist). The names and the item count are the room's.
#pragma once
#include "engine/toolkit/strip.h"

namespace engine {

inline StripConfig threePageStrip(StripNames names, int items) {
  StripConfig c;
  c.names = std::move(names);
  c.items = items;
  c.startGlow = 0;
  c.freeSearch = c.compactSlots = c.capacity = 15;
  c.nextMoveLast = c.prevMoveFirst = 15;
  c.lastPage = 2;  // pages 0, 1 and 2
  c.latchOn = {5, 11, 16};
  c.latchOff = {6, 11, 16};
  c.nextRule = StripConfig::NextRule::PageShown;
  return c;
}

}  // namespace engine
