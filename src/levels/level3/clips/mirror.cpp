// The mirror of "zoom9": item 32 sets it up, ab and ac turn it to item 34, item 33 to item 35.
#include "levels/level3/clip_kit.h"
#include "levels/level3/clips/clips.h"

namespace levels::l3 {

namespace {

class Mirror : public L3Clip {
 protected:
  void created() override {
    L3Clip::created();
    frame(2, [this] {
      setFlag("ta6");
      later(400, 3);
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
    frame(7, [this] {
      blocker(true);
      later(400, 8);
    });
    for (int f = 8; f <= 10; ++f) frame(f, [this, f] { later(400, f + 1); });
    frame(11, [this] {
      blocker(false);
      offer("mirror2.thing35");
    });
  }
};

}  // namespace

void addMirror(stage::Classes& c) { c.add<Mirror>("mrorcopy_397", kLib); }

}  // namespace levels::l3
