// The scene of items 19 to 21 across three views: the switch of "zoom22", the scene on the room
// view, and the box of "zoom23" that offers item 21.
#pragma once
#include "engine/toolkit/object_clip.h"

namespace levels::l3 {

using engine::ObjectClip;
using engine::Run;

// "zoom22": item 19 or 20 (frame 2) arms zb2, whose tap cues the scene on the room view.
class SceneStart : public ObjectClip {
  void frames() override {
    frame(2, [this] { tapToFrame("zb2", 3); });
    frame(3, [this] {
      blocker(true);
      setFlag("open11");
      stepToView(400, "bg1");
    });
  }
};

// The room view: frames 4 to 7 play the scene and then show "zoom23"; frame 11 is its end.
class SceneRoom : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 4, .to = 7}}; }
  void frames() override {
    frame(7, [this] {
      setFlag("open12");
      stepToView(400, "zoom23");
    });
    frame(11, [this] { hideIfTaken("thing21"); });
  }
};

// "zoom23": the scene ends on frame 3; a tap on zb3 opens the box behind the blocker, and it
// offers item 21.
class SceneEnd : public ObjectClip {
  std::vector<Run> runs() const override {
    return {{.from = 2, .to = 3}, {.from = 4, .to = 5, .blocked = engine::Blocked}};
  }
  void frames() override {
    frame(3, [this] {
      blocker(false);
      setFlag("ta2");
      tapToFrame("zb3", 4);
    });
    frame(5, [this] {
      setFlag("open15");
      stepTo(400, 6);
    });
    frame(6, [this] {
      blocker(false);
      offer("thing21");
    });
  }
};

}  // namespace levels::l3
