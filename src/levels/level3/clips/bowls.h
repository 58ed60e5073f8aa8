// The fish bowl of "zoom3", its copy on the room view and the bowl of "zoom4".
#pragma once
#include "engine/toolkit/object_clip.h"

namespace levels::l3 {

using engine::ObjectClip;
using engine::Run;

// zs1 (click) lifts the cover; spot 1 takes item 1, spot 2 item 2, which drains the bowl behind
// the blocker and offers item 3.
class FishBowl : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 5, .to = 8}}; }
  void frames() override {
    cover(false);
    frame(4, [this] {
      blocker(true);
      setFlag("open6");
      stepTo(400, 5);
    });
    frame(8, [this] {
      blocker(false);
      offer("thing3");
    });
  }

 protected:
  // Frames 1 to 3, which the room view's copy shares.
  void cover(bool stepsOnUse2) {
    frame(1, [this] { tapToFrame("zs1", 2, stage::Ev::Click); });
    frame(2, [this] {
      setFlag("open5");
      spot("hitstobj1");
      if (flag("use1")) gotoAndStop(3);
    });
    frame(3, [this, stepsOnUse2] {
      spot("hitstobj2");
      if (stepsOnUse2 && flag("use2")) gotoAndStop(4);
    });
  }
};

// The room view's copy opens and takes the same items, but steps through its frames only by the
// flags, and only shows item 3.
class FishBowlCopy : public FishBowl {
  std::vector<Run> runs() const override { return {}; }
  void frames() override {
    cover(true);
    frame(4, [this] { setFlag("open6"); });
    frame(8, [this] { hideIfTaken("thing3"); });
  }
};

// The bowl of "zoom4", a view nothing opens: it drains in three steps and offers item 3.
class Bowl : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 5}}; }
  void frames() override {
    frame(5, [this] {
      offer("thing3");
      setFlag("open2");
    });
  }
};

}  // namespace levels::l3
