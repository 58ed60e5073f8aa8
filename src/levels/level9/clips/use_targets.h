// Level 9's use targets place1 to place9, one family: frame 1 wires the spot hitstobjN and, once
// useN is set, goes straight to the resting last frame; the use (the room's rule) sends the clip
// to frame 2, from where it steps on every 300 ms behind the blocker; the last frame hides the
// blocker and offers what the clip holds.
#pragma once
#include <string>

#include "engine/toolkit/object_clip.h"
#include "engine/toolkit/room.h"

namespace levels::l9 {

using engine::Blocked;
using engine::ObjectClip;
using engine::Run;

class UseTarget : public ObjectClip {
 public:
  UseTarget(int n, int last) : n_(n), last_(last) {}

 protected:
  std::vector<Run> runs() const override {
    if (last_ <= 2) return {};
    return {{.from = 2, .to = last_, .ms = 300, .blocked = Blocked}};
  }
  void frames() override {
    frame(1, [this] {
      spot("hitstobj" + std::to_string(n_));
      if (flag("use" + std::to_string(n_))) gotoAndStop(restore());
    });
    frame(last_, [this] {
      blocker(false);
      last();
    });
    more();
  }
  // The frame a view entered after the use shows at once.
  virtual int restore() const { return last_; }
  // The last frame's own script, after the blocker is hidden.
  virtual void last() {}
  // Scripts of frames beyond the run.
  virtual void more() {}
  // A view button on this clip: a click sends the room to `label`.
  void viewButton(std::string label) {
    onTap("zss1", [this, label = std::move(label)] { showView(label); }, tapEvent());
  }
  stage::Ev tapEvent() const { return room() ? room()->tapEvent() : stage::Ev::Click; }
  // A picture thingN of a piece, hidden once the piece is taken.
  void hidePieceIfTaken(int n) {
    if (flag("g" + std::to_string(n))) stage::hide(find("thing" + std::to_string(n)));
  }

  int n_, last_;
};

// Item 15 on frame 6; entered with item 15 taken, frame 7 with item 8.
class Place1 : public UseTarget {
 public:
  Place1() : UseTarget(1, 6) {}
  void last() override {
    offer("thing15");
    if (flag("th15")) {
      stage::hide(find("thing15"));
      gotoAndStop(7);
    }
  }
  void more() override { frame(7, [this] { offer("thing8"); }); }
};

class Place2 : public UseTarget {
 public:
  Place2() : UseTarget(2, 6) {}
  void last() override { viewButton("zoom6"); }
};

class Place3 : public UseTarget {
 public:
  Place3() : UseTarget(3, 3) {}
  void last() override {
    offer("thing2");
    offer("thing11");
  }
};

// Frame 2 sails the boat once (open10 set at the start of the voyage); every later showing of
// frame 2 goes straight on to frame 3 with the view button.
class Place4 : public UseTarget {
 public:
  Place4() : UseTarget(4, 3) {}
  int restore() const override { return 2; }
  void frames() override {
    frame(1, [this] {
      spot("hitstobj4");
      if (flag("use4")) gotoAndStop(2);
    });
    frame(2, [this] {
      if (flag("open10")) return gotoAndStop(3);
      setFlag("open10");
      if (auto* boat = engine::clipAt(this, "boat")) boat->gotoAndPlay(2);
    });
    frame(3, [this] { viewButton("zoom12"); });
  }
};

class Place5 : public UseTarget {
 public:
  Place5() : UseTarget(5, 4) {}
  void last() override {
    viewButton("zoom17");
    hidePieceIfTaken(16);
    hidePieceIfTaken(17);
  }
};

class Place6 : public UseTarget {
 public:
  Place6() : UseTarget(6, 4) {}
  void last() override { offer("thing19"); }
};

// Frame 5 wires the tap button: each click one frame on, so four clicks reach frame 9 with item
// 5 and open11. Once open11 is set frame 5 goes straight to 9; before, a new entry starts at 5.
class Place7 : public UseTarget {
 public:
  Place7() : UseTarget(7, 5) {}
  void last() override {
    if (flag("open11")) return gotoAndStop(9);
    onTap("zss1", [this] { gotoAndStop(currentFrame() + 1); }, tapEvent());
  }
  void more() override {
    frame(9, [this] {
      offer("thing5");
      setFlag("open11");
    });
  }
};

class Place8 : public UseTarget {
 public:
  Place8() : UseTarget(8, 4) {}
};

// The exit: frame 4 ends the level, the blocker staying up; entered again with use9 set it runs
// the end again.
class Place9 : public UseTarget {
 public:
  Place9() : UseTarget(9, 4) {}
  void frames() override {
    UseTarget::frames();
    frame(4, [this] {
      backButton(false);
      if (auto* r = roomAs<engine::Room>()) r->finishLevel();
    });
  }
};

}  // namespace levels::l9
