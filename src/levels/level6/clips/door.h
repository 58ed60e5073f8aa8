// The door of "zoom5" and its three stages, the skeleton behind it on "zoom21" and the gate
// beyond it on "zoom6", with the copies that show them.
#pragma once
#include "engine/toolkit/dial_lock.h"
#include "levels/level6/clips/role.h"
#include "levels/level6/puzzles/puzzles.h"

namespace levels::l6 {

// Item 5 opens it (frame 2); al and al1 open its second and third stages, re leads to the
// skeleton; once the skeleton is finished (frame 5) ad leads to the gate.
class Door : public PairedClip {
 public:
  using PairedClip::PairedClip;

 private:
  void frames() override {
    frame(2, [this] {
      if (live()) tapToFrame("al", 3);
    });
    frame(3, [this] {
      if (!live()) return;
      setFlag("open11");
      tapToFrame("al1", 4);
    });
    frame(4, [this] {
      if (!live()) return;
      setFlag("open12");
      tapToView("re", "zoom21");
    });
    frame(5, [this] {
      if (live()) tapToView("ad", "zoom6");
      if (flag("open4")) sendTo("gate", 2);
    });
  }
};

// Item 3 three times, each spot after the one before (the room's gates): two runs behind the
// blocker and a last step without it.
class Skeleton : public engine::ObjectClip {
  std::vector<engine::Run> runs() const override {
    using engine::Blocked;
    return {{.from = 2, .to = 6, .blocked = Blocked},
            {.from = 7, .to = 9, .blocked = Blocked},
            {.from = 10, .to = 11}};
  }
  void frames() override {
    frame(1, [this] { spot("hitstobj13"); });
    frame(6, [this] {
      blocker(false);
      spot("hitstobj14");
    });
    frame(9, [this] {
      blocker(false);
      spot("hitstobj15");
    });
  }
};

// A picture of the head, puz, at the skeleton's stage: the last flag that holds wins.
class SkeletonCopy : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] {
      if (flag("use13")) sendTo("puz", 6);
      if (flag("use14")) sendTo("puz", 9);
      if (flag("use15")) sendTo("puz", 11);
    });
  }
};

// af leads to the lock; open (frame 2), ag leads to the monkey, thing6 is a picture of item 6,
// and the small copy of the lock shows its solved code.
class Gate : public PairedClip {
 public:
  using PairedClip::PairedClip;

 private:
  void frames() override {
    frame(1, [this] {
      if (live()) tapToView("af", "zoom7");
    });
    frame(2, [this] {
      if (live()) tapToView("ag", "zoom8");
      hideIfTaken("thing6");
      if (flag("open4")) engine::showCode(findAs<stage::Container>("boat.boat1"), kGateLock);
    });
  }
};

}  // namespace levels::l6
