// Level 3's view scripts: what each view wires and restores from the room's flags when it is
// entered, after the protocol every view follows (stop, back button, back stack, the room view's
// start, arrows and hotspots). Views with nothing of their own run nothing here.
#pragma once
#include <string_view>

#include "engine/room.h"

namespace levels::l3 {

void runView(engine::Room& room, std::string_view label);

}  // namespace levels::l3
