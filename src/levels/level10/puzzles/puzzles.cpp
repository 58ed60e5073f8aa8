#include "levels/level10/puzzles/puzzles.h"

#include <string>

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

namespace {
std::string tileName(int t) { return "s" + std::to_string(t); }
}  // namespace

stage::Clip* TileSwap::tileClip(int t) const { return engine::clipAt(this, tileName(t)); }

int TileSwap::tile(int t) const {
  auto* c = tileClip(t);
  return c ? c->currentFrame() : 0;
}

void TileSwap::frames() {
  frame(1, [this] { startfun(); });
}

void TileSwap::startfun() {
  for (int t = 1; t <= 3; ++t) {
    if (auto* c = tileClip(t)) c->gotoAndStop(kStart[static_cast<std::size_t>(t - 1)]);
    onTap(tileName(t), [this, t] { click_fun(t); });
  }
}

void TileSwap::click_fun(int t) {
  if (solved_ || t < 1 || t > 3) return;
  const int f = tile(t);
  if (!count_) {
    count_ = true;
    st_ = t;
    cf1_ = f;
  } else {
    count_ = false;
    if (auto* a = tileClip(st_)) a->gotoAndStop(f);
    if (auto* b = tileClip(t)) b->gotoAndStop(cf1_);
  }
  for (int k = 1; k <= 3; ++k)
    if (tile(k) != kAnswer[static_cast<std::size_t>(k - 1)]) return;
  if (!flag("cl1")) return;
  solved_ = true;
  for (int k = 1; k <= 3; ++k) dropTap(tileName(k));
  // The box is sent on only where the room still shows it.
  later(300, [](engine::RoomBase& room) {
    room.flags.set("open1");
    engine::sendTo(&room, "boxx", 2);
  });
  ad();
}

}  // namespace levels::l10
