#include "levels/level10/puzzles/puzzles.h"

#include "engine/toolkit/puzzle_effects.h"

namespace levels::l10 {

// prefix, answer, frames per dial, gate; each dial starts on the frame its art names in `start`.
engine::DialSpec sol2q() {
  return {.prefix = "s", .answer = {3, 1, 2}, .last = 3, .gate = "cl2", .startProp = "start"};
}
// open2 first: it is the release's gate.
engine::Effects sol2qEffect() {
  return {engine::set("open2"), engine::release(1), engine::toParent("zoom22")};
}

// The box is sent on only where the room still shows it; once open1 is set the box restores
// its frame at every entry.
TileSwap::TileSwap()
    : engine::TileSwap({.answer = {3, 1, 2}, .start = {2, 1, 3}, .gate = "cl1"},
                       {engine::set("open1"), engine::go("boxx", 2)}) {}

}  // namespace levels::l10
