// The three-dial lock of "zoom19" on the shared mechanism.
#include "levels/level7/puzzles/puzzles.h"

namespace levels::l7 {

const engine::DialSpec kChestLock{.prefix = "s", .answer = {2, 3, 1}, .last = 3, .gate = "use4"};

// Solved: open1, and back to "zoom16", where the chest then opens.
ChestLock::ChestLock() : DialLock(kChestLock, {engine::set("open1"), engine::view("zoom16")}) {}

}  // namespace levels::l7
