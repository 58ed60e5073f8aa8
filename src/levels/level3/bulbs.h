// The six bulbs of level 3's lamp: each has a lit picture bulpK and an unlit one buK, and the
// room's flag cK records that bulb K is in.
#pragma once
#include "engine/room.h"

namespace levels::l3 {

inline constexpr int kBulbs = 6;
// Lights bulb k of a lamp: its lit picture opaque, its unlit one transparent.
void lightBulb(const stage::Container* lamp, int k);
// Lights every bulb whose flag cK is set.
void showBulbs(const stage::Container* lamp, const engine::Room& room);

}  // namespace levels::l3
