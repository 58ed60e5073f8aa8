// Level 8's objects that a use opens: a use spot on frame 1, an animation from frame 2 to the
// clip's last frame, and on that frame the pick-ups (or the view button) it then offers. Entered
// once the use flag is set, the clip shows its last frame at once. Same-shaped clips share this
// class with their data.
#pragma once
#include <string>
#include <vector>

#include "engine/toolkit/object_clip.h"

namespace levels::l8 {

struct OpeningSpec {
  std::string spot;                  // the use spot of frame 1
  std::string usedFlag;              // set by the use rule; the clip then enters on `last`
  int last = 4;                      // the open frame
  stage::Ms ms = 300;                // the animation's step
  int blockerOff = 0;                // the frame that hides the blocker (0: `last`)
  std::vector<std::string> pickups;  // offered on `last`
  std::string viewButton;            // zss1 on `last` shows this view ("" none)
};

class OpeningClip : public engine::ObjectClip {
 public:
  explicit OpeningClip(OpeningSpec spec) : spec_(std::move(spec)) {}

 private:
  OpeningSpec spec_;
  std::vector<engine::Run> runs() const override {
    return {{.from = 2, .to = spec_.last, .ms = spec_.ms, .blocked = engine::Blocked}};
  }
  void frames() override {
    frame(1, [this] {
      spot(spec_.spot);
      if (flag(spec_.usedFlag)) gotoAndStop(spec_.last);
    });
    if (spec_.blockerOff && spec_.blockerOff < spec_.last)
      frame(spec_.blockerOff, [this] {
        blocker(false);
        stepTo(spec_.ms, spec_.blockerOff + 1);
      });
    frame(spec_.last, [this] {
      if (!spec_.blockerOff) blocker(false);
      for (const auto& p : spec_.pickups) offer(p);
      if (!spec_.viewButton.empty())
        onTap("zss1", [this] { showView(spec_.viewButton); }, stage::Ev::Click);
    });
  }
};

// A container that a puzzle's (or its own control's) flag opens: frame 2 while the flag holds,
// offering its pick-ups there.
struct OpenedSpec {
  std::string openFlag;
  std::vector<std::string> pickups;
};

class OpenedContainer : public engine::ObjectClip {
 public:
  explicit OpenedContainer(OpenedSpec spec) : spec_(std::move(spec)) {}

 private:
  OpenedSpec spec_;
  void frames() override {
    frame(1, [this] {
      if (flag(spec_.openFlag)) gotoAndStop(2);
    });
    frame(2, [this] {
      for (const auto& p : spec_.pickups) offer(p);
    });
  }
};

// The box of item 3: its own control zss1 opens it (open1).
class BoxOfItem3 : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] {
      onTap("zss1", [this] {
        setFlag("open1");
        gotoAndStop(2);
      }, stage::Ev::Click);
      if (flag("open1")) gotoAndStop(2);
    });
    frame(2, [this] { offer("thing3"); });
  }
};

}  // namespace levels::l8
