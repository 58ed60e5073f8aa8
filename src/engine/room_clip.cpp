#include "engine/room_clip.h"

#include "stage/runtime.h"

namespace engine {

void RoomClip::bind(Room& r) { room_ = std::static_pointer_cast<Room>(r.shared_from_this()); }

Room* RoomClip::room() {
  if (auto r = room_.lock()) return r.get();
  for (auto* p = parent(); p; p = p->parent())
    if (auto* r = dynamic_cast<Room*>(p)) {
      bind(*r);
      return r;
    }
  return nullptr;
}

bool RoomClip::stepActs() {
  Room* r = room();
  return r && (r->config().stepsOutliveView || r->contains(this));
}

void RoomClip::step(stage::Ms ms, std::function<void(RoomClip&)> fn) {
  room();  // bound now, while the clip stands in its room
  // The step holds its clip: a clip discarded with its view still takes its step.
  auto self = std::static_pointer_cast<RoomClip>(shared_from_this());
  stage::rt().sched().after(ms, [self, fn = std::move(fn)] {
    if (self->stepActs()) fn(*self);
  });
}

}  // namespace engine
