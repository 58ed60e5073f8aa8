// The lamp of "zoom19" with its six bulbs, and its copy on the room view.
#pragma once
#include "engine/toolkit/object_clip.h"
#include "levels/level3/room.h"

namespace levels::l3 {

using engine::ObjectClip;

// Item 18 on spot 11 fits the socket (frame 2); frame 4 takes the bulbs of item 12 at spot 12;
// the sixth bulb lights the lamp (frame 5) and frame 6 completes the light, the red box lock's
// gate.
class Lamp : public ObjectClip {
  void frames() override {
    frame(2, [this] {
      blocker(true);
      stepTo(400, 4);
    });
    frame(4, [this] {
      blocker(false);
      spot("hitstobj12");
      if (auto* r = room(); r && showBulbs(this, *r)) stepTo(400, 6);
    });
    frame(5, [this] {
      setFlag("open9");
      stepTo(400, 6);
    });
    frame(6, [this] { setFlag("vt2"); });
  }
};

// The room view's copy shows the bulbs lit so far on its frame 3; nothing else.
class LampCopy : public ObjectClip {
  void frames() override {
    frame(3, [this] {
      if (auto* r = room()) showBulbs(this, *r);
    });
  }
};

}  // namespace levels::l3
