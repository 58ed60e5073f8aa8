// The boat inside place4, playing at the timeline's rate: frame 1 stops it; frame 2 shows the
// room's blocker; frame 39 hides it and sends place4 to frame 3, where place4 stands on the
// view shown; frame 40 stops it.
#pragma once
#include "engine/toolkit/object_clip.h"

namespace levels::l9 {

class Boat : public engine::RoomClip {
 protected:
  void created() override {
    script(1, [this] { stop(); });
    script(2, [this] {
      if (auto* r = room()) r->blocker(true);
    });
    script(39, [this] {
      auto* r = room();
      if (!r) return;
      r->blocker(false);
      engine::sendTo(r, "place4", 3);  // skipped when place4 is not on the view shown
    });
    script(40, [this] { stop(); });
  }
};

}  // namespace levels::l9
