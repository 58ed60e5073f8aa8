// The two boats of the level's end and the two compasses, which no code reaches.
#pragma once
#include "engine/toolkit/object_clip.h"
#include "stage/events.h"

namespace levels::l6 {

// The room view's boat, once the lamp is solved: it leaves in 2.6 s, no blocker; then ki
// boards it and ends the level.
class DepartingBoat : public engine::ObjectClip {
  std::vector<engine::Run> runs() const override {
    return {{.from = 2, .to = 4}, {.from = 4, .to = 7, .ms = 600}};
  }
  void frames() override {
    frame(7, [this] {
      onTap("ki", [this] {
        setFlag("open23");
        showView("zoom18");
      });
    });
  }
};

// The end view's boat, entered at frame 5: 1200 ms later it releases item 1, after the shell
// has already gone to the level-complete page.
class MooringBoat : public engine::ObjectClip {
  std::vector<engine::Run> runs() const override { return {{.from = 5, .to = 7, .ms = 600}}; }
  void frames() override {
    frame(7, [this] { effects({engine::release(3)}); });
  }
};

// Plays by itself from its creation to frame 86 at the app's frame rate; there mn plays it on
// again from frame 5.
class Compass : public stage::Clip {
 protected:
  void created() override {
    script(86, [this] {
      stop();
      auto* mn = child("mn");
      if (!mn) return;
      mn->buttonMode = true;
      mn->on(stage::Ev::PointerDown, stage::HandlerKey{this, nullptr}, weak_from_this(),
             [this](stage::Event&) { gotoAndPlay(5); });
    });
  }
};

}  // namespace levels::l6
