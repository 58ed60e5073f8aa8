/*
 * Ties a clip to the nearest room above it when first placed, and runs its delayed work. When a
 * step falls due, it checks that the room still exists and whether the clip still stands there
 * before calling fn.
 */
#include "engine/toolkit/room_clip.h"

namespace engine {

void RoomClip::placed() {
  if (!room_.expired()) return;  // bound once, to the room it was first placed in
  if (auto* r = roomOf(*this)) room_ = std::static_pointer_cast<RoomBase>(r->shared_from_this());
}

bool RoomClip::inRoom() const {
  auto* r = room();
  return r && r->contains(this);
}

void RoomClip::step(stage::Ms ms, std::function<void(RoomClip&)> fn) {
  after(ms, shared_from_this(), true, [this, fn = std::move(fn)] {
    auto* r = room();
    if (!r) return;
    if (inRoom() || r->afterLeave() == AfterLeave::Acts) return fn(*this);
    if (r->afterLeave() == AfterLeave::Nothing) return;
    struct Freeze {
      Freeze() { frozen_ = true; }
      // Cleared even if fn throws.
      ~Freeze() { frozen_ = false; }
    } freeze;
    fn(*this);
  });
}

void RoomClip::startAfter(stage::Ms ms, std::function<void(RoomClip&)> fn) {
  after(ms, shared_from_this(), false, [this, fn = std::move(fn)] { fn(*this); });
}

}  // namespace engine
