// The contents of level 8's inspection panels. They live as long as the room and keep the
// frame they reached; inspecting an item moves its icon's state child objN on.
#pragma once
#include <string>

#include "engine/toolkit/object_clip.h"
#include "levels/level8/clips/objects.h"

namespace levels::l8 {

// The icon of item n shows state f (its child objN).
inline void inspected(engine::ObjectClip& c, int n, int f) {
  const std::string k = std::to_string(n);
  if (auto* r = c.room()) engine::sendTo(r, "storagedevice.stobj" + k + ".obj" + k, f);
}

// Panels 1, 2, 5, 6 and 7: the control zss1 shows frame 2, which marks the item inspected and
// may offer a pick-up.
struct InspectSpec {
  int item = 0;
  std::string pickup;  // "" none
};

class InspectedContent : public engine::ObjectClip {
 public:
  explicit InspectedContent(InspectSpec spec) : spec_(std::move(spec)) {}

 private:
  InspectSpec spec_;
  void frames() override {
    frame(1, [this] { tapToFrame("zss1", 2, stage::Ev::Click); });
    frame(2, [this] {
      inspected(*this, spec_.item, 2);
      if (!spec_.pickup.empty()) offer(spec_.pickup);
    });
  }
};

// Panel 3 (item 3): item 18 on its spot 1 opens its content objj.
class PanelOfItem3 : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] { spot("hitstobj1"); });
  }
};

// panel3's objj: opened by item 18, one step later it offers item 19 (the open panel's
// backdrop blocks input meanwhile).
class PanelOfItem3Content : public engine::ObjectClip {
  void frames() override {
    frame(2, [this] { stepTo(kStepMs, 3); });
    frame(3, [this] {
      offer("thing19");
      inspected(*this, 3, 3);
    });
  }
};

// panel4's objj (item 4): zss1 opens it; items 13 and 26, in either order, on spot 2 and then
// spot 3 bring out item 10.
class PanelOfItem4Content : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] { tapToFrame("zss1", 2, stage::Ev::Click); });
    frame(2, [this] {
      spot("hitstobj2");
      inspected(*this, 4, 2);
    });
    frame(3, [this] { stepTo(kStepMs, 4); });
    frame(4, [this] { spot("hitstobj3"); });
    frame(6, [this] { stepTo(kStepMs, 7); });
    frame(7, [this] {
      offer("thing10");
      inspected(*this, 4, 7);
    });
  }
};

// Panel 8 (item 22): items 23 to 25.
class PanelOfItem22 : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] {
      for (auto* p : {"thing23", "thing24", "thing25"}) offer(p);
    });
  }
};

}  // namespace levels::l8
