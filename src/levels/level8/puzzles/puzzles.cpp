/*
 * Solving a puzzle here runs an ordered effect list: the open flag, for two of them an item
 * release, then the view change. The dial lock and tile swap hand that list to the toolkit's base
 * classes, while the path tracks its own progress in cf_.
 */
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

bool inspected(const engine::RoomBase& room, int n) {
  const std::string k = std::to_string(n);
  auto* obj = engine::clipAt(&room, "storagedevice.stobj" + k + ".obj" + k);
  // A missing icon clip counts as not inspected.
  return obj && obj->currentFrame() == 2;
}

TileSwap::TileSwap()
    : engine::TileSwap({.answer = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                        .deal = [] { return nature::randomNumber::generateRandom(1, 9); },
                        .holds = [](const engine::RoomBase& r) { return inspected(r, 7); }},
                       {set("open5"), release(2), view("zoom7")}) {}

stage::Clip* PathPuzzle::cell(int k) const { return dynamic_cast<stage::Clip*>(child("s", k)); }

// The cells answer at once, with no start delay.
void PathPuzzle::frames() {
  for (int k = 1; k <= kCells; ++k)
    onTap("s" + std::to_string(k), [this, k] {
      if (!solved_) tapped(k);
    });
}

void PathPuzzle::tapped(int c) {
  if (auto* lit = cell(c)) lit->gotoAndStop(2);
  auto* r = room();
  // Until item 6 is inspected even a correct tap falls through to the reset below.
  if (c == cf_ && r && inspected(*r, 6)) {
    // The 21st correct tap raises cf_ to 22, which ends the path.
    if (++cf_ <= kPath) return;
    solved_ = true;
    for (int k = 1; k <= kCells; ++k) dropTap("s" + std::to_string(k));
    later(300, [](engine::RoomBase& room) {
      // open6 must come first, since release 1 is gated on it.
      engine::run(room, {set("open6"), release(1), view("zoom14")});
    });
    ad();
    return;
  }
  // This also puts out the cell just lit; a wrong tap on cell 1 doesn't count as a new start.
  for (int k = 1; k <= kCells; ++k)
    if (auto* out = cell(k)) out->gotoAndStop(1);
  cf_ = 1;
}

}  // namespace levels::l8
