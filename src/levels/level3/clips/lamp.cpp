// The lamp of "zoom19" with its six bulbs, and its copy on the room view.
#include "engine/object_clip.h"
#include "levels/level3/bulbs.h"
#include "levels/level3/clips/clips.h"
#include "levels/level3/library.h"

namespace levels::l3 {

namespace {

bool allBulbs(const engine::Room& r) {
  for (int k = 1; k <= kBulbs; ++k)
    if (!r.flags.get("c", k)) return false;
  return true;
}

// Item 18 fits the socket (frame 2); frame 4 takes the bulbs of item 12 at spot 12; the sixth
// bulb lights the lamp (frame 5) and frame 6 completes the light, the red box lock's gate.
class Lamp : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(2, [this] {
      blocker(true);
      stepTo(400, 4);
    });
    frame(4, [this] {
      blocker(false);
      spot("hitstobj12");
      auto* r = room();
      if (!r) return;
      showBulbs(this, *r);
      if (allBulbs(*r)) stepTo(400, 6);
    });
    frame(5, [this] {
      setFlag("open9");
      stepTo(400, 6);
    });
    frame(6, [this] { setFlag("vt2"); });
  }
};

// The room view's copy shows the bulbs lit so far on its frame 3; nothing else.
class LampCopy : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(3, [this] {
      if (auto* r = room()) showBulbs(this, *r);
    });
  }
};

}  // namespace

void addLamp(stage::Classes& c) {
  c.add<Lamp>("light_699", kLib);
  c.add<LampCopy>("white_486", kLib);
}

}  // namespace levels::l3
