// The game of item 20 on "zoom35": a loop of frames 2 to 13 while nothing else runs; the
// room's uses start the sequences of spots 20 and 21, whose test frames go to the finale when
// exactly five uses were counted and back to the loop otherwise; spot 31 starts the finale,
// which runs behind the blocker and then shows "zoom36". The clip plays at the game's frame
// rate from its entry; a new start while a sequence plays begins the new one at once.
#pragma once
#include "engine/toolkit/object_clip.h"
#include "levels/level8/clips/objects.h"
#include "levels/level8/room.h"

namespace levels::l8 {

class Game : public engine::ObjectClip {
 public:
  static constexpr int kLoopEnd = 13, kFinale = 52, kFinaleEnd = 65, kLast = 66;
  static constexpr int kTests[] = {27, 48};

 private:
  void frames() override {
    for (int f = 1; f < kLast; ++f) frame(f, [this, f] { playOn(f, f + 1); });
    frame(kLoopEnd, [this] { playOn(kLoopEnd, 2); });
    for (int f : kTests)
      frame(f, [this, f] {
        auto* r = roomAs<level8>();
        playOn(f, r && r->fcount == 5 ? kFinale : 2);
      });
    frame(kFinale, [this] {
      blocker(true);
      if (auto* r = room()) stage::hide(r->icon(20));
      playOn(kFinale, kFinale + 1);
    });
    frame(kFinaleEnd, [this] {
      blocker(false);
      playOn(kFinaleEnd, kLast);
    });
    frame(kLast, [this] { stepToView(kStepMs, "zoom36"); });
  }
  // One frame later the clip shows `to`, unless a new start has moved it off frame `from`.
  void playOn(int from, int to) {
    step(kFrameMs, [from, to](engine::RoomClip& c) {
      if (engine::RoomClip::screenChanges() && c.currentFrame() == from) c.gotoAndStop(to);
    });
  }
};

}  // namespace levels::l8
