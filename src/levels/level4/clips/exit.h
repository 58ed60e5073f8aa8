// Level 4's exit mechanism: the hand with its lock and the ship's wheel on "zoom22", and its
// copy inside the glass case, whose engine wheel turns once the ship's wheel has.
#pragma once
#include "engine/toolkit/object_clip.h"

namespace levels::l4 {

class Hand : public engine::ObjectClip {  // hand.hand1 on "zoom22", with the lock
  void frames() override {
    frame(1, [this] {
      onTap("lock", [this] {
        sendTo("lock.handle", 2);
        gotoAndStop(2);
      });
      spot("hand2.hitstobj22");
    });
    frame(2, [this] {
      setFlag("ac");
      offer("thing35");
    });
  }
};

// hand.hand1.hand2: entered again after item 36 was used, it replays its turn and leads to
// "zoom31" again.
class ShipsWheel : public engine::ObjectClip {
  std::vector<engine::Run> runs() const override {
    return {{.from = 2, .to = 4, .ms = 500, .blocked = engine::Blocked}};
  }
  void frames() override {
    spotFrame("hitstobj22", "use22");
    frame(4, [this] {
      setFlag("pan2");
      stepToView(400, "zoom31");
    });
  }
};

class EngineWheel : public engine::ObjectClip {  // glass.engine.engine1.wheel
  std::vector<engine::Run> runs() const override { return {{.from = 2, .to = 5}}; }
  void frames() override {
    frame(5, [this] { tapToView("mv", "zoom31"); });
  }
};

class UnplacedWheel : public engine::ObjectClip {  // a turn that no view places
  std::vector<engine::Run> runs() const override { return {{.from = 2, .to = 4}}; }
  void frames() override {
    frame(4, [this] {
      setFlag("pan2");
      stepToView(400, "bg1");
    });
  }
};

}  // namespace levels::l4
