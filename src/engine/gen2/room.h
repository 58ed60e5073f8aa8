// The second-generation room engine of levels 7 to 10: the toolkit's Room (toolkit/room.h)
// under the second generation's rules. second() is the whole difference from the first
// generation, in one table: the Generation switches and the constants that this generation
// fixes for every room it runs (the strip's pages and loops, the panel slides, the 0 ms start).
// A room passes its own tables (views with their back targets, hotspots, panels, use rules and
// rules without an item, releases) and overrides the hooks for its own steps: the back
// button's extra (backStep), the pick-up step (pickupStep).
#pragma once
#include "engine/toolkit/room.h"

namespace engine::gen2 {

// A room's tables under the second generation's rules.
RoomConfig second(RoomConfig room);

class Room : public engine::Room {
 public:
  explicit Room(RoomConfig cfg) : engine::Room(second(std::move(cfg))) {}

  // Removes the glow from the slot markers 1 to 30 and the icons 1 to K.
  void fillnull() { clearGlows(); }
  // Consumes the item of the icon tapped last: its icon hidden, its slot freed, gaps closed, and
  // the use attempt marked as matched.
  void freeobject() {
    removeItem(num);
    fix = true;
  }
};

}  // namespace engine::gen2
