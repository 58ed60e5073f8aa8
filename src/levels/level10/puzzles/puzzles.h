// Level 10's puzzles, each created with its view: the tile swap sol1q on "zoom5" and the dial
// lock sol2q on "zoom23" (the shared dial lock; its dials start on the frames the art draws them
// on). Each counts only once its clue view was entered; on success it requests an advert at once
// and 300 ms later sets its flag in the room and shows the result, even after its view was left.
#pragma once
#include "engine/toolkit/dial_lock.h"
#include "engine/toolkit/tile_swap.h"

namespace levels::l10 {

engine::DialSpec sol2q();
engine::Effects sol2qEffect();

// Three tiles s1 to s3 (frames 1 to 3) on the toolkit's tile swap, starting at 2, 1, 3 at every
// creation and solved at 3, 1, 2 once cl1 is set.
class TileSwap : public engine::TileSwap {
 public:
  TileSwap();
};

}  // namespace levels::l10
