// The box with the dial lock, the torn paper, the yellow box and its lock keys, the maze holder
// and the skull with its smoke. Steps of 400 ms.
#pragma once
#include <string>

#include "engine/toolkit/object_clip.h"
#include "levels/level5/puzzles/puzzles.h"

namespace levels::l5 {

using engine::Blocked;
using engine::ObjectClip;
using engine::Run;

// The box on "zoom8" and on the room view: gs leads to the lock's close-up "zoom10"; open, it
// offers item 8 and, on "zoom8", item 7 (on the room view item 7 is a picture), and its lock
// copy clue shows the solved code.
class Box : public ObjectClip {
 public:
  enum Where { CloseUp, RoomView };
  explicit Box(Where w) : where_(w) {}

 private:
  Where where_;
  void frames() override {
    frame(1, [this] { tapToView("gs", "zoom10"); });
    frame(2, [this] {
      if (where_ == CloseUp)
        offer("thing7");
      else
        hideIfTaken("thing7");
      offer("thing8");
      if (flag("open3")) engine::showCode(childAs<stage::Container>("clue"), locks::box.spec);
    });
  }
};

// The torn paper of "zoom15" (and its copy, which sets nothing): item 9 reveals it in one step.
class Paper : public ObjectClip {
 public:
  explicit Paper(std::string revealed = "") : revealed_(std::move(revealed)) {}

 private:
  std::string revealed_;
  std::vector<Run> runs() const override { return {{.from = 2, .to = 3}}; }
  void frames() override {
    frame(3, [this] {
      if (!revealed_.empty()) setFlag(revealed_);
    });
  }
};

// The yellow box of "zoom21": open, items 31 and 32 and two pieces of item 14.
class YellowBox : public ObjectClip {
  void frames() override {
    frame(2, [this] {
      for (int n : {31, 32, 33, 34}) offer("thing" + std::to_string(n));
    });
  }
};

// A lock key of the yellow box: a key item fitted arms its second spot; item 30 turns it in six
// steps behind the blocker.
class LockKey : public ObjectClip {
 public:
  explicit LockKey(int secondSpot) : secondSpot_(secondSpot) {}

 private:
  int secondSpot_;
  std::vector<Run> runs() const override { return {{.from = 3, .to = 9, .blocked = Blocked}}; }
  void frames() override {
    frame(2, [this] { spot("hitstobj" + std::to_string(secondSpot_)); });
    frame(9, [this] { blocker(false); });
  }
};

// The maze holder of "zoom13": item 8 shows the line maze (frame 2); solved, items 19 to 23 and
// two pieces of item 14.
class MazeHolder : public ObjectClip {
  void frames() override {
    frame(3, [this] {
      for (int n = 19; n <= 25; ++n) offer("thing" + std::to_string(n));
    });
  }
};

// The skull of "zoom23": cf opens it, item 35 lights its smoke.
class Skull : public ObjectClip {
  void frames() override {
    frame(1, [this] { tapToFrame("cf", 2); });
    frame(2, [this] {
      spot("hitstobj20");
      if (flag("use20")) gotoAndStop(3);
    });
    // The smoke shows its last frame at once, then runs again from its frame 2.
    frame(3, [this] {
      setFlag("open25");
      sendTo("cigrete", 6);
      step(400, [](engine::RoomClip& c) {
        if (screenChanges()) engine::sendTo(&c, "cigrete", 2);
      });
    });
  }
};

// The smoke: frames 2 to 5 step on without the blocker; on frame 6 cg leads to "zoom24".
class Smoke : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 6}}; }
  void frames() override {
    frame(6, [this] { tapToView("cg", "zoom24"); });
  }
};

}  // namespace levels::l5
