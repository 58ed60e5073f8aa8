// Level 8's objects with stages of their own: the figure of "zoom20" and "zoom21" with its
// room-view copy, the mechanism of "zoom13", the dish of "zoom22", the scene of "zoom31" and the
// exit of "zoom37". Played stretches run at the game's 25 frames a second.
#pragma once
#include <string>

#include "engine/toolkit/object_clip.h"

namespace levels::l8 {

inline constexpr stage::Ms kFrameMs = 40;  // one frame at 25 frames a second
inline constexpr stage::Ms kStepMs = 300;

// The room view's copy of the figure: only its spot (no rule answers it there) and the stages
// the room gives it (frame 6 once item 19 is used), on to 7 and 8 with the hand-overs.
class FigureCopy : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] { spot("hitstobj10"); });
    frame(6, [this] {
      if (flag("use11")) gotoAndStop(7);
    });
    frame(7, [this] {
      if (flag("use12")) gotoAndStop(8);
    });
  }
};

// "zoom20": item 19 opens the figure behind the blocker; once used, every entry goes on to
// "zoom21".
class Figure : public engine::ObjectClip {
  std::vector<engine::Run> runs() const override {
    return {{.from = 2, .to = 6, .ms = kStepMs, .blocked = engine::Blocked}};
  }
  void frames() override {
    frame(1, [this] {
      spot("hitstobj10");
      if (flag("use10")) showView("zoom21");
    });
    frame(6, [this] { blocker(false); });
  }
};

// "zoom21": item 9 on spot 11 hands item 16 over, on spot 12 item 17. Entered after a use
// whose hand-over was lost (the view left before the step), it hands the item over then.
class FigureBack : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] {
      spot("hitstobj11");
      if (flag("use11")) gotoAndStop(4);
    });
    handOverStage(2, 16);
    frame(4, [this] {
      settled(16);
      spot("hitstobj12");
      if (flag("use12")) gotoAndStop(7);
    });
    handOverStage(5, 17);
    frame(7, [this] { settled(17); });
  }
  // From frame `first` behind the blocker: one step on, the hand-over, one more step.
  void handOverStage(int first, int item) {
    frame(first, [this, first] {
      blocker(true);
      stepTo(kStepMs, first + 1);
    });
    frame(first + 1, [this, first, item] {
      handOver(item);
      stepTo(kStepMs, first + 2);
    });
  }
  // The stage's end, or an entry after it: the blocker off and the item handed over, once.
  void settled(int item) {
    blocker(false);
    if (!flag("th" + std::to_string(item))) handOver(item);
  }
};

// The holder of spot 6 on "zoom13": the first use hides the spot and starts its mechanism.
class MechanismHolder : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] {
      spot("hitstobj6");
      if (!flag("use6")) return;
      if (auto* s = find("hitstobj6")) stage::hide(s);
      sendTo("place", 11);
    });
  }
};

// The four stages of the mechanism, each a played stretch behind the blocker that a use rule
// starts; items 6 and 12 come from its last two stages.
class Mechanism : public engine::ObjectClip {
  std::vector<engine::Run> runs() const override {
    using engine::Blocked;
    return {{.from = 2, .to = 11, .ms = kFrameMs, .blocked = Blocked},
            {.from = 12, .to = 21, .ms = kFrameMs, .blocked = Blocked},
            {.from = 22, .to = 41, .ms = kFrameMs, .blocked = Blocked},
            {.from = 43, .to = 52, .ms = kFrameMs, .blocked = Blocked}};
  }
  void frames() override {
    for (int f : {10, 20, 40, 51})
      frame(f, [this, f] {
        blocker(false);
        stepTo(kFrameMs, f + 1);
      });
    frame(11, [this] { stageSpot("hitstobj7", "use7", 21); });
    frame(21, [this] { stageSpot("hitstobj8", "use8", 41); });
    frame(41, [this] {
      if (!flag("th6")) return offer("thing6");
      if (auto* t = find("thing6")) stage::hide(t);
      gotoAndStop(42);
    });
    frame(42, [this] { stageSpot("hitstobj9", "use9", 52); });
    frame(52, [this] {
      if (!flag("th12")) return offer("thing12");
      for (auto* name : {"thing12", "gen"})
        if (auto* o = find(name)) stage::hide(o);
    });
  }
  // A stage that waits for its use: the spot, or the next stage once it was used.
  void stageSpot(const char* name, const char* used, int next) {
    spot(name);
    if (flag(used)) gotoAndStop(next);
  }
};

// "zoom22": item 21 on spot 13 shows spot 14, where items 16 and 17 finish the dish.
class Dish : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] {
      spot("hitstobj13");
      if (flag("use13")) gotoAndStop(2);
    });
    frame(2, [this] {
      spot("hitstobj14");
      if (flag("use14")) sendTo("dia", 2);
      if (flag("use15")) gotoAndStop(3);
    });
    frame(3, [this] { offer("thing4"); });
  }
};

// The dish's second stage: frame 2 shows the first piece; from frame 3 the second plays in
// behind the blocker, and the dish then shows item 4.
class DishPieces : public engine::ObjectClip {
  std::vector<engine::Run> runs() const override {
    return {{.from = 3, .to = 16, .ms = kFrameMs, .blocked = engine::Blocked}};
  }
  void frames() override {
    frame(16, [this] {
      blocker(false);
      effects({engine::go("place13", 3)});
    });
  }
};

// "zoom31": the way to "zoom35" opens once item 27 is taken, and item 14 once the game is won.
class Scene : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] {
      if (flag("use25")) sendTo("man", 3);
      if (flag("th27")) gotoAndStop(3);
    });
    frame(3, [this] {
      onTap("zss1", [this] { showView("zoom35"); }, stage::Ev::Click);
      if (flag("open10")) gotoAndStop(4);
    });
    frame(4, [this] { offer("thing14"); });
  }
};

// The scene's companion: one step from frame 2 to 3, without the blocker.
class Companion : public engine::ObjectClip {
  void frames() override {
    frame(2, [this] { stepTo(kStepMs, 3); });
  }
};

// "zoom37": item 14 opens the exit; its control plays cir and, a second later, shows the
// level's last view. Every entry once it is open requests an interstitial.
class Exit : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] {
      spot("hitstobj18");
      if (!flag("use18")) return;
      gotoAndStop(2);
      ad();
    });
    frame(2, [this] {
      onTap("zss1", [this] {
        if (auto* c = findAs<stage::Clip>("cir")) c->gotoAndPlay(2);
        stepToView(1000, "zoom38");
      }, stage::Ev::Click);
    });
  }
};

}  // namespace levels::l8
