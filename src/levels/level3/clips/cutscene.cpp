// The scene of items 19 to 21 across three views: the switch of "zoom22", the scene on the room
// view, and the box of "zoom23" that offers item 21.
#include "engine/object_clip.h"
#include "levels/level3/clips/clips.h"
#include "levels/level3/library.h"

namespace levels::l3 {

namespace {

// "zoom22": item 19 or 20 on spot 13 (frame 2) arms zb2, whose tap cues the scene on the room view.
class SceneStart : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(2, [this] { tapToFrame("zb2", 3); });
    frame(3, [this] {
      blocker(true);
      setFlag("open11");
      stepToView(400, "bg1");
    });
  }
};

// The room view: frames 4 to 7 play the scene and then show "zoom23"; frame 11 is its end state.
class SceneRoom : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    steps(4, 6, 400);
    frame(7, [this] {
      setFlag("open12");
      stepToView(400, "zoom23");
    });
    frame(11, [this] { hideIfTaken("thing21"); });
  }
};

// "zoom23": the scene ends on frame 3; a tap on zb3 opens the box, which offers item 21.
class SceneEnd : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(2, [this] { stepTo(400, 3); });
    frame(3, [this] {
      blocker(false);
      setFlag("ta2");
      tapToFrame("zb3", 4);
    });
    frame(4, [this] {
      blocker(true);
      stepTo(400, 5);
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

}  // namespace

void addCutScene(stage::Classes& c) {
  c.add<SceneStart>("jklcopy_702", kLib);
  c.add<SceneRoom>("jkl_374", kLib);
  c.add<SceneEnd>("jklcopy5_705", kLib);
}

}  // namespace levels::l3
