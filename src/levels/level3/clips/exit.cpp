// The way out: the window of the room view with its door, the switch of "zoom50", and the green
// box with its lock and its small clock face, which holds item 37.
#include <array>

#include "engine/object_clip.h"
#include "levels/level3/clips/clips.h"
#include "levels/level3/library.h"

namespace levels::l3 {

namespace {

// Item 36 turns it (frame 2, then "zoom45"); item 37 opens it (frame 3), where bd leads to the
// switch and the door stands open once it has opened.
class Window : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(2, [this] { stepToView(400, "zoom45"); });
    frame(3, [this] {
      backButton(false);
      tapToView("bd", "zoom50");
      if (flag("cs2")) sendTo("door", 12);
    });
  }
};

// Opens in seven steps from frame 5; open, its button be ends the level.
class Door : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(1, [this] { backButton(false); });
    frame(5, [this] {
      blocker(true);
      backButton(false);
      stepTo(400, 6);
    });
    for (int f = 6; f <= 11; ++f)
      frame(f, [this, f] {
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
class ExitSwitch : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(2, [this] {
      onTap("ai", [this] {
        setFlag("cs");
        showView("bg1");
      });
    });
  }
};

// af shows the lock's view "zoom47"; frame 3 is the box open, with the solved code on the lock.
class GreenBox : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(1, [this] { tapToView("af", "zoom47"); });
    frame(3, [this] {
      if (flag("open35")) {
        constexpr std::array<int, 4> code{3, 2, 4, 3};
        for (int k = 1; k <= 4; ++k)
          sendTo("puzzle.g" + std::to_string(k), code[static_cast<std::size_t>(k - 1)]);
      }
      if (flag("open40")) sendTo("bone", 2);
    });
  }
};

// The clock face on the green box: ag shows the clock puzzle; solved, it offers item 37.
class ClockFace : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(1, [this] { tapToView("ag", "zoom49"); });
    frame(2, [this] { offer("thing37"); });
  }
};

}  // namespace

void addExit(stage::Classes& c) {
  c.add<Window>("trap_361", kLib);
  c.add<Door>("opencopy2_362", kLib);
  c.add<ExitSwitch>("open_742", kLib);
  c.add<GreenBox>("wlllock_420", kLib);
  c.add<ClockFace>("fdgdf_422", kLib);
}

}  // namespace levels::l3
