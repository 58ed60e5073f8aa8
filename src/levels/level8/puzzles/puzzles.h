// Level 8's puzzles: the three-dial lock of "zoom6" (class sollu1) and the nine-tile swap of
// "zoom8" (sollu2) on the toolkit's mechanisms, and the path of "zoom15" (sollu3). Solving one
// requests an interstitial at once and, 300 ms later, sets its flag, may release an item and
// returns the room to the view it was opened from.
#pragma once
#include "engine/toolkit/dial_lock.h"
#include "engine/toolkit/tile_swap.h"

namespace levels::l8 {

extern const engine::DialSpec kPhotoLock;

class PhotoLock : public engine::DialLock {
 public:
  PhotoLock();
};

// Item n's icon shows its inspected state (the picture objN on frame 2): the gate of the tile
// and path puzzles.
bool inspected(const engine::RoomBase& room, int n);

// Nine tiles s1..s9 on the toolkit's tile swap, dealt in a fresh shuffled order at every
// creation. In order (tile i on picture i) once item 7 was inspected, it releases item 7 and
// returns to "zoom7".
class TileSwap : public engine::TileSwap {
 public:
  TileSwap();
};

// Twenty-five cells s1..s25; cells 1 to 21 tapped in order, once item 6 was inspected, release
// item 6 and return to "zoom14". Any other tap puts every cell out and starts again.
class PathPuzzle : public engine::ObjectClip {
 public:
  static constexpr int kCells = 25, kPath = 21;
  PathPuzzle() = default;
  stage::Clip* cell(int k) const;
  int next() const { return cf_; }
  bool solved() const { return solved_; }

 private:
  int cf_ = 1;
  bool solved_ = false;
  void frames() override;
  void tapped(int c);
};

}  // namespace levels::l8
