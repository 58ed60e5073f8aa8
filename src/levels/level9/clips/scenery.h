// Clips with no effect on the level's progress: the passive copy of place3 on the room view and
// the self-playing curtain on "zoom6", which blocks input from its frame 2 to its frame 18.
#pragma once
#include "engine/toolkit/object_clip.h"

namespace levels::l9 {

// Shows place3's lasting state and hides the items already taken from it; offers nothing.
class Place3Copy : public engine::ObjectClip {
 protected:
  void frames() override {
    frame(1, [this] {
      if (flag("use3")) gotoAndStop(3);
    });
    frame(3, [this] {
      hideIfTaken("thing2");
      hideIfTaken("thing11");
    });
  }
};

// Plays by itself from frame 1 at every entry to its view; reads and writes no flag.
class Curtain : public engine::RoomClip {
 protected:
  void created() override {
    script(2, [this] {
      if (auto* r = room()) r->blocker(true);
    });
    script(18, [this] {
      if (auto* r = room()) r->blocker(false);
    });
    script(19, [this] { stop(); });
  }
};

}  // namespace levels::l9
