// Level 4's room-view copies: each shows its close-up object at the stage the room view's
// restores send it to; the wheel is the one copy with work of its own.
#pragma once
#include <vector>

#include "engine/toolkit/object_clip.h"

namespace levels::l4 {

// The room view's wheel: it turns once the "zoom10" wheel has, and hands over item 17.
class RoomWheel : public engine::ObjectClip {
  void frames() override {
    frame(5, [this] {
      blocker(false);
      setFlag("pan8");
      stepTo(400, 6);
    });
    frame(6, [this] {
      onTap("zs4", [this] { handOver17(); });
      if (flag("th17")) {
        stage::hide(child("zs4"));
        stage::hide(child("boxxx"));
      }
      if (flag("open7")) {
        stage::hide(child("zs4"));
        dropTap("zs4");
      }
    });
  }
  // Item 17 reaches the strip straight from the wheel, without a pick-up. A full strip refuses
  // it and the wheel keeps offering it.
  void handOver17() {
    auto* r = room();
    if (!r || !r->handOver(17)) return;
    setFlag("open7");
    stage::hide(child("boxxx"));
    stage::hide(child("zs4"));
    dropTap("zs4");
  }
};

class GlassCaseCopy : public engine::ObjectClip {
  void frames() override {
    frame(4, [this] {
      hideIfTaken("thing25");
      hideIfTaken("thing26");
      tapToView("sa", "zoom22");
    });
  }
};

}  // namespace levels::l4
