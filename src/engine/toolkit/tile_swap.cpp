/*
 * Deals a start frame to each tile, then lets taps exchange frames in pairs and compares the whole
 * board with the answer after each tap. The board's state is the clips' current frames, so a
 * missing tile clip means the answer is never reached.
 */
#include "engine/toolkit/tile_swap.h"

namespace engine {

stage::Clip* TileSwap::tile(int t) const { return clipAt(this, tileName(t)); }

void TileSwap::startfun() {
  genarr_ = spec_.deal ? spec_.deal() : spec_.start;
  for (int t = 1; t <= tileCount(); ++t) {
    onTap(tileName(t), [this, t] { click_fun(t); });
    if (t <= static_cast<int>(genarr_.size()))
      if (auto* c = tile(t)) c->gotoAndStop(genarr_[static_cast<std::size_t>(t - 1)]);
  }
}

void TileSwap::click_fun(int t) {
  stage::Clip* tapped = t >= 1 && t <= tileCount() ? tile(t) : nullptr;
  if (solved_ || !tapped) return;
  const int cf = tapped->currentFrame();
  if (!count_) {
    count_ = true;
    st_ = t;
    cf1_ = cf;
  } else {
    count_ = false;
    if (auto* chosen = tile(st_)) chosen->gotoAndStop(cf);
    tapped->gotoAndStop(cf1_);
  }
  RoomBase* r = room();
  // A closed gate leaves the tiles armed and the exchange done, so a board already at its answer
  // is tested again at the next tap.
  if (!r || !atAnswer() || (!spec_.gate.empty() && !r->flag(spec_.gate))) return;
  if (spec_.holds && !spec_.holds(*r)) return;
  solved_ = true;
  for (int k = 1; k <= tileCount(); ++k) dropTap(tileName(k));
  later(spec_.effectDelay, [this](RoomBase& room) { run(room, effect_); });
  r->requestAd();
}

bool TileSwap::atAnswer() const {
  for (int k = 1; k <= tileCount(); ++k) {
    auto* c = tile(k);
    if (!c || c->currentFrame() != spec_.answer[static_cast<std::size_t>(k - 1)]) return false;
  }
  return true;
}

}  // namespace engine
