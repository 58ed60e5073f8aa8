// The way out: the window of the room view with its door, the switch of "zoom50", and the green
// box with its lock and its small clock face, which holds item 37.
#pragma once
#include "engine/toolkit/object_clip.h"
#include "levels/level3/puzzles/puzzles.h"

namespace levels::l3 {

using engine::ObjectClip;

// Item 36 turns it (frame 2, then "zoom45"); item 37 opens it (frame 3), where bd leads to the
// switch and the door stands open once it has opened.
class Window : public ObjectClip {
  void frames() override {
    frame(2, [this] { stepToView(400, "zoom45"); });
    frame(3, [this] {
      backButton(false);
      tapToView("bd", "zoom50");
      if (flag("cs2")) sendTo("door", 12);
    });
  }
};

// Opens in seven steps from frame 5, behind the blocker and with the back button hidden on each
// of its frames; open, its button be ends the level.
class Door : public ObjectClip {
  void frames() override {
    frame(1, [this] { backButton(false); });
    for (int f = 5; f <= 11; ++f)
      frame(f, [this, f] {
        if (f == 5) blocker(true);
        backButton(false);
        stepTo(400, f + 1);
      });
    frame(12, [this] {
      backButton(false);
      setFlag("cs2");
      blocker(false);
      onTap("be", [this] {
        ad();
        showView("zoom51");
      });
    });
  }
};

// Item 19 or 20 arms it; ai throws the exit switch and shows the room view.
class ExitSwitch : public ObjectClip {
  void frames() override {
    frame(2, [this] {
      onTap("ai", [this] {
        setFlag("cs");
        showView("bg1");
      });
    });
  }
};

// af shows the lock's view "zoom47"; frame 3 is the box open, with the solved code on the lock.
class GreenBox : public ObjectClip {
  void frames() override {
    frame(1, [this] { tapToView("af", "zoom47"); });
    frame(3, [this] {
      if (flag("open35")) engine::showCode(childAs<stage::Container>("puzzle"), locks::greenBox.spec);
      if (flag("open40")) sendTo("bone", 2);
    });
  }
};

// The clock face on the green box: ag shows the clock puzzle; solved, it offers item 37.
class ClockFace : public ObjectClip {
  void frames() override {
    frame(1, [this] { tapToView("ag", "zoom49"); });
    frame(2, [this] { offer("thing37"); });
  }
};

}  // namespace levels::l3
