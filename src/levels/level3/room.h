// Level 3's room: 52 views ("bg1" and "zoom1" to "zoom51"), 37 items, 30 slots, eight
// inspection panels, four deferred releases, the counted item 12 and the mirror's pick-up step.
#pragma once
#include <vector>

#include "engine/gen1/room.h"

namespace levels {

// The room's constants and tables (room.cpp), with its views (views.cpp) and use rules
// (rules.cpp).
engine::RoomConfig level3Config();
std::vector<engine::ViewRow> level3Views();
std::vector<engine::UseRule> level3Rules();

class level3 : public engine::Room {
 public:
  level3();

 protected:
  void pickupStep() override;
};

namespace l3 {

// The lamp's six bulbs: bulb k lit shows its picture bulpK and hides the unlit buK; the room's
// flag cK records it. The bulbs' use rule lights them one by one, the lamp and its room-view
// copy show those lit so far.
inline constexpr int kBulbs = 6;
void lightBulb(const stage::Container* lamp, int k);
// Lights every bulb whose flag is set; true when all six are.
bool showBulbs(const stage::Container* lamp, const engine::RoomBase& room);

}  // namespace l3

}  // namespace levels
