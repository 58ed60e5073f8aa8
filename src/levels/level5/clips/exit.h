// The way to the exit: the parrot cage, the pot with its nine buttons, the locker and its
// wheel, door2 and the bomb. Steps of 400 ms.
#pragma once
#include <string>
#include <vector>

#include "engine/toolkit/object_clip.h"

namespace levels::l5 {

using engine::Blocked;
using engine::ObjectClip;
using engine::Run;

// The cage of "zoom32": rule 27 enters it at frame 11; frame 12 offers the ninth piece of item
// 14. Its own entry step on frame 10 is entered by nothing.
class Cage : public ObjectClip {
  void frames() override {
    frame(10, [this] {
      blocker(true);
      stepTo(500, 11);
    });
    frame(11, [this] { stepTo(400, 12); });
    frame(12, [this] {
      blocker(false);
      offer("thing38");
      setFlag("pan10");
    });
  }
};

// The pot, on "zoom34" and as the room view's copy: each resting frame sets its stage's flag and
// arms its button; a tap on it runs the stage's animation to the next resting frame. The copy
// arms only ra9. The last animation runs behind the blocker to item 41.
class Pot : public ObjectClip {
 public:
  enum Where { CloseUp, RoomView };
  explicit Pot(Where w) : where_(w) {}

  // A resting frame, the flag it sets, its button, the next resting frame; whether the room
  // view's copy arms the button too.
  struct Rest {
    int frame;
    const char* flag;
    const char* button;
    int next;
    bool onRoomView;
  };
  static constexpr Rest kRests[] = {
      {2, "pv1", "ra", 4, false},    {4, "pv2", "ra3", 7, false},   {7, "pv3", "ra5", 9, false},
      {9, "pv4", "ra7", 12, false},  {12, "pv5", "ra9", 14, true},  {14, "pv6", "ra13", 16, false},
      {16, "pv7", "ra15", 19, false}, {19, "pv8", "ra18", 21, false}, {21, "pv9", "ra22", 28, false},
  };
  static constexpr int kLast = 28;

 private:
  Where where_;
  std::vector<Run> runs() const override {
    std::vector<Run> r;
    for (const Rest& s : kRests) r.push_back({.from = s.frame + 1, .to = s.next, .blocked = s.next == kLast});
    return r;
  }
  void frames() override {
    for (const Rest& s : kRests)
      frame(s.frame, [this, s] {
        setFlag(s.flag);
        if (where_ == CloseUp || s.onRoomView) tapToFrame(s.button, s.frame + 1);
      });
    frame(kLast, [this] {
      blocker(false);
      setFlag("pan11");
      if (where_ == CloseUp)
        offer("thing41");
      else
        hideIfTaken("thing41");
    });
  }
};

// The locker of "zoom35": item 41 opens it behind the blocker; sa5 turns its wheel.
class Locker : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 5, .blocked = Blocked}}; }
  void frames() override {
    frame(5, [this] {
      blocker(false);
      onTap("sa5", [this] { sendTo("wheel", 2); });
    });
  }
};

// The locker's wheel: its turn sets pan12 and shows "zoom37"; one class turns behind the
// blocker, the other without it.
class LockerWheel : public ObjectClip {
 public:
  explicit LockerWheel(bool blocked) : blocked_(blocked) {}

 private:
  bool blocked_;
  std::vector<Run> runs() const override { return {{.from = 2, .to = 6, .blocked = blocked_}}; }
  void frames() override {
    frame(6, [this] {
      if (blocked_) blocker(false);
      setFlag("pan12");
      stepToView(400, "zoom37");
    });
  }
};

// door2 on "zoom37": wr leads to the locker; opened (pan12), fo leads to the bomb.
class DoorTwo : public ObjectClip {
  void frames() override {
    frame(1, [this] {
      tapToView("wr", "zoom35");
      if (flag("use25")) sendTo("locker", 5);
    });
    frame(3, [this] {
      blocker(false);
      tapToView("fo", "zoom39");
      setFlag("ts2");
    });
  }
};

// door2 on the room view: open after the bomb (frame 4), os leads to the end view "zoom42".
class RoomDoorTwo : public ObjectClip {
  void frames() override {
    frame(3, [this] {
      if (flag("use25")) sendTo("locker", 5);
    });
    frame(4, [this] { tapToView("os", "zoom42"); });
  }
};

// The bomb of "zoom39": item 30 sets it off behind the blocker; 500 ms after its last frame
// the room view shows door2 open.
class Bomb : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 7, .blocked = Blocked}}; }
  void frames() override {
    frame(7, [this] {
      blocker(false);
      setFlag("ts3");
      stepToView(500, "bg1");
    });
  }
};

}  // namespace levels::l5
