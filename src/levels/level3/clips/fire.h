// The jar of "zoom38" and its room-view twin, the fire of "zoom39" and item 32 on "zoom40".
#pragma once
#include "engine/toolkit/object_clip.h"

namespace levels::l3 {

using engine::ObjectClip;
using engine::Run;

// Items 30, 29 and 28 go in on spots 18, 19, 20 in that order; the third cues the fire. Burnt
// out (frame 12), its button ze2 shows "zoom40".
class Jar : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 3}}; }

 protected:
  void frames() override {
    frame(3, [this] { spot("hitstobj19"); });
    frame(4, [this] { spot("hitstobj20"); });
    frame(5, [this] {
      blocker(true);
      setFlag("pv3");
      stepToView(400, "zoom39");
    });
    frame(12, [this] { burnt(); });
  }
  void burnt() {
    blocker(false);
    tapToView("ze2", "zoom40");
    hideIfTaken("thing32");
  }
};

// The room view's twin, whose ze2 goes once the exit switch has been thrown.
class JarOnRoomView : public Jar {
  void frames() override {
    Jar::frames();
    frame(12, [this] {
      burnt();
      if (!flag("cs")) return;
      dropTap("ze2");
      stage::hide(find("ze2"));
    });
  }
};

// Burns in six steps, marks the fire burnt and shows the jar again. The blocker the jar showed
// stays until the jar's frame 12.
class Fire : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 7}}; }
  void frames() override {
    frame(7, [this] {
      setFlag("pv4");
      stepToView(400, "zoom38");
    });
  }
};

class Item32 : public ObjectClip {
  void frames() override {
    frame(1, [this] { offer("thing32"); });
  }
};

}  // namespace levels::l3
