// Door1 and what opens it: the handle of "zoom2", the door of "zoom3", the wheel of "zoom11",
// and their copies on the room view. Steps of 400 ms.
#pragma once
#include <string>

#include "engine/toolkit/object_clip.h"

namespace levels::l5 {

using engine::Blocked;
using engine::ObjectClip;
using engine::Run;

// handle.handlein on "zoom2": item 1 turns it behind the blocker; its control ls opens door1.
class Handle : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 9, .blocked = Blocked}}; }
  void frames() override {
    frame(9, [this] {
      setFlag("ts4");
      blocker(false);
      tapToFrame("ls", 10);
    });
    // The blocker stays shown across the move to "zoom3", where door1 hides it.
    frame(10, [this] {
      setFlag("open1");
      setFlag("ts");
      blocker(true);
      stepToView(400, "zoom3");
    });
  }
};

// door1 on "zoom3": opened by the handle (2), its second stage by the wheel (3).
class DoorOne : public ObjectClip {
  void frames() override {
    frame(2, [this] {
      blocker(false);
      offer("thing6");
    });
    frame(3, [this] {
      blocker(false);
      offer("thing10");
      offer("thing11");
    });
  }
};

// A copy of a turn that stands on its last frame only: that frame sets the turn's flag again
// (one that already holds where the copy sits) and, for a copy that leaves its view, shows
// `view` 400 ms later.
class TurnedCopy : public ObjectClip {
 public:
  TurnedCopy(int last, std::string flag, std::string view = "")
      : last_(last), flag_(std::move(flag)), view_(std::move(view)) {}

 private:
  int last_;
  std::string flag_, view_;
  void frames() override {
    frame(last_, [this] {
      setFlag(flag_);
      if (!view_.empty()) stepToView(400, view_);
    });
  }
};

// wheel.wheelin on "zoom11", and door1's wheel1 on the room view: item 7 fitted makes lk live;
// the turn opens door1's second stage and shows "zoom3".
class Wheel : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 3, .to = 6, .blocked = Blocked}}; }
  void frames() override {
    frame(2, [this] {
      setFlag("ts7");
      tapToFrame("lk", 3);
    });
    // The blocker stays shown across the move to "zoom3", where door1 hides it.
    frame(6, [this] {
      setFlag("open4");
      setFlag("ts1");
      stepToView(400, "zoom3");
    });
  }
};

}  // namespace levels::l5
