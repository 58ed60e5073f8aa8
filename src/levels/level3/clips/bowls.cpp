// The fish bowl of "zoom3", its copy on the room view and the bowl of "zoom4".
#include "engine/object_clip.h"
#include "levels/level3/clips/clips.h"
#include "levels/level3/library.h"

namespace levels::l3 {

namespace {

// The fish bowl: its cover opens on a click of zs1; spot 1 takes item 1, spot 2 item 2, which
// drains the bowl and offers item 3. The room-view copy opens and takes the same items, but
// steps through its frames only by the flags and only shows item 3.
class FishBowl : public engine::ObjectClip {
 public:
  explicit FishBowl(bool copy) : copy_(copy) {}

 protected:
  void frames() override {
    stopEveryFrame();
    frame(1, [this] { tapToFrame("zs1", 2, stage::Ev::Click); });
    frame(2, [this] {
      setFlag("open5");
      spot("hitstobj1");
      if (flag("use1")) gotoAndStop(3);
    });
    frame(3, [this] {
      spot("hitstobj2");
      if (copy_ && flag("use2")) gotoAndStop(4);
    });
    if (copy_) {
      frame(4, [this] { setFlag("open6"); });
      frame(8, [this] { hideIfTaken("thing3"); });
      return;
    }
    frame(4, [this] {
      blocker(true);
      setFlag("open6");
      stepTo(400, 5);
    });
    steps(5, 7, 400);
    frame(8, [this] {
      blocker(false);
      offer("thing3");
    });
  }

 private:
  bool copy_;
};

// The bowl of "zoom4", a view nothing opens: it drains in three steps and offers item 3.
class Bowl : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    steps(2, 4, 400);
    frame(5, [this] {
      offer("thing3");
      setFlag("open2");
    });
  }
};

}  // namespace

void addBowls(stage::Classes& c) {
  c.addFactory("bowl_688", kLib, [] { return std::make_shared<FishBowl>(false); });
  c.addFactory("dg_445", kLib, [] { return std::make_shared<FishBowl>(true); });
  c.add<Bowl>("bowlcopy_689", kLib);
}

}  // namespace levels::l3
