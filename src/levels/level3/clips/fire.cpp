// The jar of "zoom38" and its room-view twin, the fire of "zoom39" and item 32 on "zoom40".
#include "engine/object_clip.h"
#include "levels/level3/clips/clips.h"
#include "levels/level3/library.h"

namespace levels::l3 {

namespace {

// Items 30, 29 and 28 go in on spots 18, 19, 20 in that order; the third cues the fire. Burnt
// out (frame 12), its button ze2 shows "zoom40" - except on the room view once the exit switch
// has been thrown.
class Jar : public engine::ObjectClip {
 public:
  explicit Jar(bool roomView) : roomView_(roomView) {}

 protected:
  void frames() override {
    stopEveryFrame();
    frame(2, [this] { stepTo(400, 3); });
    frame(3, [this] { spot("hitstobj19"); });
    frame(4, [this] { spot("hitstobj20"); });
    frame(5, [this] {
      blocker(true);
      setFlag("pv3");
      stepToView(400, "zoom39");
    });
    frame(12, [this] {
      blocker(false);
      tapToView("ze2", "zoom40");
      hideIfTaken("thing32");
      if (roomView_ && flag("cs")) {
        dropTap("ze2");
        stage::hide(find("ze2"));
      }
    });
  }

 private:
  bool roomView_;
};

// Burns in six steps, marks the fire burnt and shows the jar again.
class Fire : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    steps(2, 6, 400);
    frame(7, [this] {
      setFlag("pv4");
      stepToView(400, "zoom38");
    });
  }
};

class Item32 : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(1, [this] { offer("thing32"); });
  }
};

}  // namespace

void addFireParts(stage::Classes& c) {
  c.addFactory("ftyty_692", kLib, [] { return std::make_shared<Jar>(false); });
  c.addFactory("ghj_460", kLib, [] { return std::make_shared<Jar>(true); });
  c.add<Fire>("steelcopy2_735", kLib);
  c.add<Item32>("steelcopy3_736", kLib);
}

}  // namespace levels::l3
