// The first objects of level 6's road: the drum (item 1), the barrel (item 2), the floor hatch
// (items 3 and 4) and the steel door (item 5).
#pragma once
#include "levels/level6/clips/role.h"

namespace levels::l6 {

class Drum : public PairedClip {
 public:
  using PairedClip::PairedClip;

 private:
  void frames() override {
    frame(1, [this] { offerOrHide("thing1"); });
  }
};

class Barrel : public PairedClip {
 public:
  using PairedClip::PairedClip;

 private:
  void frames() override {
    frame(1, [this] {
      if (live()) tapToFrame("ab", 2);
    });
    frame(2, [this] {
      if (live()) setFlag("open1");
      offerOrHide("thing2");
    });
  }
};

// Item 2 opens it behind the blocker.
class Hatch : public PairedClip {
 public:
  using PairedClip::PairedClip;

 private:
  std::vector<engine::Run> runs() const override {
    return liveRuns({{.from = 2, .to = 6, .blocked = engine::Blocked}});
  }
  void frames() override {
    frame(6, [this] {
      if (live()) blocker(false);
      offerOrHide("thing3");
      offerOrHide("thing4");
    });
  }
};

// "zoom4": item 3 opens it behind the blocker; the room wires its spot.
class SteelDoor : public engine::ObjectClip {
  std::vector<engine::Run> runs() const override {
    return {{.from = 2, .to = 7, .blocked = engine::Blocked}};
  }
  void frames() override {
    frame(7, [this] {
      blocker(false);
      offer("thing5");
    });
  }
};

// The room view's copy takes item 3 too, through the spot inside its lock; frame 2 is the door
// open.
class SteelDoorCopy : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] {
      spot("lock.hitstobj2");
      if (flag("use2")) sendTo("lock", 8);
    });
    frame(2, [this] { hideIfTaken("thing5"); });
  }
};

}  // namespace levels::l6
