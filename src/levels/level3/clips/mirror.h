// The mirror of "zoom9": item 32 sets it up, ab and ac turn it to item 34, item 33 to item 35.
#pragma once
#include "engine/toolkit/object_clip.h"

namespace levels::l3 {

using engine::ObjectClip;
using engine::Run;

class Mirror : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 7, .to = 11, .blocked = engine::Blocked}}; }
  void frames() override {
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
    frame(11, [this] {
      blocker(false);
      offer("mirror2.thing35");
    });
  }
};

}  // namespace levels::l3
