// Level 4's close-up objects, the coin box and its slots. A use rule or a view's restore sends
// each to a frame; its runs step through its animations; its end frames set flags, offer
// pick-ups and wire spots and tap areas.
#pragma once
#include "engine/toolkit/object_clip.h"
#include "stage/runtime.h"

namespace levels::l4 {

using engine::Blocked;
using engine::ObjectClip;
using engine::Run;

class Knife : public ObjectClip {
  void frames() override {
    frame(1, [this] { tapToFrame("zs", 2); });
    frame(2, [this] {
      setFlag("open1");
      offer("thing1");
      offer("thing2");
    });
  }
};

// Also its copies on "zoom4" and the room view. Items 3 and 4 run behind the blocker their
// rules show; frames 9 and 14 hide it.
class WoodBlock : public ObjectClip {
  std::vector<Run> runs() const override {
    return {{.from = 2, .to = 3, .ms = 300}, {.from = 4, .to = 9}, {.from = 10, .to = 14}};
  }
  void frames() override {
    frame(3, [this] { spot("hitstobj2"); });
    frame(9, [this] {
      blocker(false);
      spot("hitstobj3");
    });
    frame(14, [this] {
      blocker(false);
      for (int n = 5; n <= 9; ++n) offer("thing" + std::to_string(n));
    });
  }
};

class CoinBox : public ObjectClip {
  void frames() override {
    frame(1, [this] {
      spot("gold.hitstobj4");
      spot("silver.hitstobj5");
    });
    frame(18, [this] {
      offer("thing10");
      offer("thing11");
    });
  }
};

// Gold and silver alike: every coin replays the slot's 600 ms, with no blocker; the coin flags
// record the coins.
class CoinSlot : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 4, .ms = 300}}; }
};

class Box : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 3, .to = 4}}; }
  void frames() override {
    frame(2, [this] { spot("hitstobj7"); });
    frame(4, [this] { offer("thing12"); });
  }
};

class RedBox : public ObjectClip {
  void frames() override {
    frame(2, [this] {
      setFlag("open3");
      tapToFrame("zs3", 3);
    });
    frame(3, [this] {
      setFlag("open4");
      tapToFrame("zss4", 4);
    });
    frame(4, [this] {
      setFlag("open5");
      offer("thing15");
      offer("thing16");
    });
  }
};

class TurningWheel : public ObjectClip {  // the wheel of "zoom10"
  std::vector<Run> runs() const override { return {{.from = 2, .to = 4, .blocked = Blocked}}; }
  void frames() override {
    // The turn ends on the room view, blocker still shown: the room view's start hides it.
    frame(4, [this] {
      later(400, [](engine::RoomBase& r) {
        r.setFlag("open6");
        r.showView("bg1");
      });
    });
  }
};

class Pipe : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 4, .to = 9, .blocked = Blocked}}; }
  void frames() override {
    frame(2, [this] { spot("hitstobj12"); });
    frame(3, [this] { tapToFrame("za2", 4); });
    frame(9, [this] {
      blocker(false);
      setFlag("open10");
      offer("thing23");
    });
  }
};

class KeyBox : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 7, .blocked = Blocked}}; }
  void frames() override {
    frame(7, [this] {
      blocker(false);
      setFlag("open11");
      offer("thing24");
    });
  }
};

class GlassCase : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 4, .blocked = Blocked}}; }
  void frames() override {
    frame(4, [this] {
      blocker(false);
      offer("thing25");
      offer("thing26");
      tapToView("sa", "zoom22");
    });
  }
};

class Well : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 5, .blocked = Blocked}}; }
  void frames() override {
    frame(5, [this] {
      blocker(false);
      offer("thing31");
    });
  }
};

class Monkey : public ObjectClip {
  // 2 to 4: the reaction to a tap with nothing selected; it records nothing.
  std::vector<Run> runs() const override {
    return {{.from = 2, .to = 4}, {.from = 5, .to = 10, .blocked = Blocked}};
  }
  void frames() override {
    frame(6, [this] {
      setFlag("open16");
      stepTo(400, 7);
    });
    frame(10, [this] {
      blocker(false);
      setFlag("open15");
      offer("thing32");
    });
  }
};

class Locker : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 4, .blocked = Blocked}}; }
  void frames() override {
    frame(4, [this] {
      blocker(false);
      tapToView("ga", "zoom24");
    });
    frame(5, [this] {
      offer("thing33");
      offer("thing34");
    });
  }
};

class Parrot : public ObjectClip {  // with its boat
  std::vector<Run> runs() const override {
    return {{.from = 2, .to = 8, .blocked = Blocked}, {.from = 8, .to = 9, .ms = 300}};
  }
  void frames() override {
    frame(9, [this] { sail(); });
  }
  // The boat sails once per level; later showings place it at its end point at once.
  void sail() {
    constexpr double kX = -1039.9, kY = -501.6;
    auto* boat = child("boat");
    if (flag("fr13")) {
      if (boat) boat->setPos(kX, kY);
    } else {
      setFlag("fr13");
      if (boat) stage::rt().tweens().to(boat->shared_from_this(), {.x = kX, .y = kY}, 3000);
    }
    blocker(false);
  }
};

class Clue : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 3, .ms = 500}}; }
  void frames() override {
    frame(3, [this] { tapToView("bg", "zoom27"); });
  }
};

}  // namespace levels::l4
