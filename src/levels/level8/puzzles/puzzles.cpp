#include "levels/level8/puzzles/puzzles.h"

#include <string>

#include "levels/level8/room.h"
#include "nature/random_number.h"

namespace levels::l8 {

using engine::release;
using engine::set;
using engine::view;

// Counts only once "zoom3" was seen; solved, the photo on "zoom5" opens.
const engine::DialSpec kPhotoLock{
    .prefix = "s", .answer = {3, 2, 1}, .last = 3, .gate = "cl1"};

PhotoLock::PhotoLock() : DialLock(kPhotoLock, {set("open4"), view("zoom5")}) {}

stage::Clip* TapPuzzle::piece(int k) const {
  return dynamic_cast<stage::Clip*>(child("s", k));
}

void TapPuzzle::arm() {
  for (int k = 1; k <= count_; ++k)
    onTap("s" + std::to_string(k), [this, k] {
      if (!solved_) tapped(k);
    });
}

bool TapPuzzle::gateHolds() const {
  auto* r = room();
  const std::string k = std::to_string(gateItem_);
  auto* obj = r ? engine::clipAt(r, "storagedevice.stobj" + k + ".obj" + k) : nullptr;
  return obj && obj->currentFrame() == 2;
}

void TapPuzzle::solve() {
  solved_ = true;
  for (int k = 1; k <= count_; ++k) dropTap("s" + std::to_string(k));
  later(300, [this](engine::RoomBase& r) { engine::run(r, effect_); });
  ad();
}

TileSwap::TileSwap() : TapPuzzle(9, 7, {set("open5"), release(2), view("zoom7")}) {}

// The deal and the taps come at once, with no start delay.
void TileSwap::frames() { startfun(); }

void TileSwap::startfun() {
  genarr_ = nature::randomNumber::generateRandom(1, 9);
  arm();
  for (int i = 1; i <= 9 && i <= static_cast<int>(genarr_.size()); ++i)
    if (auto* t = piece(i)) t->gotoAndStop(genarr_[static_cast<std::size_t>(i - 1)]);
}

void TileSwap::tapped(int t) {
  auto* tile = piece(t);
  if (!tile) return;
  cf_ = tile->currentFrame();
  if (!chosen_) {
    st_ = t;
    cf1_ = cf_;
    chosen_ = true;
  } else {
    chosen_ = false;
    if (auto* chosen = piece(st_)) chosen->gotoAndStop(cf_);
    tile->gotoAndStop(cf1_);
  }
  if (inOrder() && gateHolds()) solve();
}

bool TileSwap::inOrder() const {
  for (int i = 1; i <= 9; ++i) {
    auto* t = piece(i);
    if (!t || t->currentFrame() != i) return false;
  }
  return true;
}

PathPuzzle::PathPuzzle() : TapPuzzle(kCells, 6, {set("open6"), release(1), view("zoom14")}) {}

void PathPuzzle::frames() { arm(); }

void PathPuzzle::tapped(int c) {
  if (auto* cell = piece(c)) cell->gotoAndStop(2);
  if (c == cf_ && gateHolds()) {
    if (++cf_ == kPath + 1) solve();
    return;
  }
  for (int k = 1; k <= kCells; ++k)
    if (auto* cell = piece(k)) cell->gotoAndStop(1);
  cf_ = 1;
}

}  // namespace levels::l8
