// The two dial locks of level 6 on the shared mechanism.
#include "levels/level6/puzzles/puzzles.h"

namespace levels::l6 {

using engine::release;
using engine::set;
using engine::view;

// No gate: the answer alone solves it.
const engine::DialSpec kGateLock{.answer = {3, 1, 2}, .last = 3};
// Counts only once item 8 has been examined in its panel.
const engine::DialSpec kBrownBoxLock{.answer = {1, 2, 3, 4}, .last = 4, .gate = "open21"};

// Solved: the gate opens on "zoom6".
GateLock::GateLock() : DialLock(kGateLock, {set("open4"), view("zoom6")}) {}

// Solved: item 8 leaves, and the brown box opens on "zoom10" (at once, when solved there).
BrownBoxLock::BrownBoxLock()
    : DialLock(kBrownBoxLock, {set("open5"), release(1), view("zoom10")}) {}

}  // namespace levels::l6
