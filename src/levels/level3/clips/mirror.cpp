// The mirror of "zoom9": item 32 sets it up, ab and ac turn it to item 34, item 33 to item 35.
#include "engine/object_clip.h"
#include "levels/level3/clips/clips.h"
#include "levels/level3/library.h"

namespace levels::l3 {

namespace {

class Mirror : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(2, [this] {
      setFlag("ta6");
      stepTo(400, 3);
    });
    frame(3, [this] {
      setFlag("ta1");
      tapToFrame("ab", 4);
    });
    frame(4, [this] { tapToFrame("ac", 5); });
    frame(5, [this] {
      setFlag("ta5");
      offer("mirror1.thing34");
      if (flag("th34")) gotoAndStop(6);
    });
    frame(6, [this] {
      spot("hitstobj22");
      if (flag("use22")) gotoAndStop(11);
    });
    blockedRun(7, 11, 400);
    frame(11, [this] {
      blocker(false);
      offer("mirror2.thing35");
    });
  }
};

}  // namespace

void addMirror(stage::Classes& c) { c.add<Mirror>("mrorcopy_397", kLib); }

}  // namespace levels::l3
