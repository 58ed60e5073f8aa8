// Level 8's puzzles: the three-dial lock of "zoom6" (class sollu1) on the shared mechanism, the
// nine-tile swap of "zoom8" (sollu2) and the path of "zoom15" (sollu3). Solving one requests an
// interstitial at once and, 300 ms later, sets its flag, may release an item and returns the
// room to the view it was opened from.
#pragma once
#include <vector>

#include "engine/toolkit/dial_lock.h"

namespace levels::l8 {

extern const engine::DialSpec kPhotoLock;

class PhotoLock : public engine::DialLock {
 public:
  PhotoLock();
};

// What the tile and path puzzles share: their children prefix1..prefixN, each armed with a
// hand cursor and a tap, a gate read from an item's inspected state, and the solve.
class TapPuzzle : public engine::ObjectClip {
 public:
  stage::Clip* piece(int k) const;
  bool solved() const { return solved_; }

 protected:
  TapPuzzle(int count, int gateItem, engine::Effects effect)
      : count_(count), gateItem_(gateItem), effect_(std::move(effect)) {}
  void arm();
  // The item's icon shows its inspected state.
  bool gateHolds() const;
  void solve();
  virtual void tapped(int k) = 0;

 private:
  int count_;
  int gateItem_;
  engine::Effects effect_;
  bool solved_ = false;
};

// Nine tiles s1..s9 dealt in a shuffled order; two taps swap two tiles' pictures. In order
// (tile i on picture i) once item 7 was inspected, it releases item 7 and returns to "zoom7".
class TileSwap : public TapPuzzle {
 public:
  TileSwap();
  const std::vector<int>& genarr() const { return genarr_; }

 private:
  std::vector<int> genarr_;
  bool chosen_ = false;  // a tile is chosen (count)
  int st_ = 0, cf1_ = 0, cf_ = 0;
  void frames() override;
  void startfun();
  void tapped(int t) override;
  bool inOrder() const;
};

// Twenty-five cells s1..s25; cells 1 to 21 tapped in order, once item 6 was inspected, release
// item 6 and return to "zoom14". Any other tap puts every cell out and starts again.
class PathPuzzle : public TapPuzzle {
 public:
  static constexpr int kCells = 25, kPath = 21;
  PathPuzzle();
  int next() const { return cf_; }

 private:
  int cf_ = 1;
  void frames() override;
  void tapped(int c) override;
};

}  // namespace levels::l8
