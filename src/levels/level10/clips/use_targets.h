// Level 10's use targets: frame 1 wires the spot hitstobjN and, once useN is set, goes to the
// frame a later entry shows; the room's rule sends the clip on; animation steps run every
// 300 ms behind the blocker; the last frame hides the blocker and offers what the clip holds.
#pragma once
#include <string>

#include "engine/toolkit/object_clip.h"
#include "engine/toolkit/room.h"

namespace levels::l10 {

using engine::Blocked;
using engine::ObjectClip;
using engine::RoomClip;
using engine::Run;

// A use target's shared verbs.
class Target : public ObjectClip {
 protected:
  // Frame 1: the spot, and the frame shown once the spot was used.
  void first(int n, int restore) {
    frame(1, [this, n, restore] {
      spot("hitstobj" + std::to_string(n));
      if (flag("use" + std::to_string(n))) gotoAndStop(restore);
    });
  }
  stage::Ev click() const { return room() ? room()->tapEvent() : stage::Ev::Click; }
  // A view button: a click sends the room to `label` (a button wired before is rewired).
  void viewButton(std::string_view button, std::string label) {
    dropTap(button, click());
    onTap(button, [this, label = std::move(label)] { showView(label); }, click());
  }
  // A button's own animation, from its frame 2.
  void playButton(std::string_view button) {
    if (auto* b = engine::clipAt(this, button)) b->gotoAndPlay(2);
  }
  // The last timer: blocker off, then the clip to frame f.
  void lastStep(stage::Ms ms, int f) {
    step(ms, [f](RoomClip& c) {
      static_cast<Target&>(c).blocker(false);
      if (screenChanges()) c.gotoAndStop(f);
    });
  }
};

// boxx on "zoom5": frame 2 (open1) offers the spot for item 4; frame 3 offers item 7.
class Boxx : public Target {
 protected:
  void frames() override {
    frame(1, [this] {
      if (flag("open1")) gotoAndStop(2);
    });
    frame(2, [this] {
      spot("hitstobj2");
      if (flag("use2")) gotoAndStop(3);
    });
    frame(3, [this] { offer("thing7"); });
  }
};

// The door place3 on "zoom7": after item 7 its button zss2 opens it (open3); frame 3's button
// zss1 leads to the hub.
class Door : public Target {
 protected:
  void frames() override {
    first(3, 2);
    frame(2, [this] {
      if (flag("open3")) return gotoAndStop(3);
      onTap("zss2", [this] {
        dropTap("zss2", click());
        setFlag("open3");
        playButton("zss2");
        stepTo(300, 3);
      }, click());
    });
    frame(3, [this] { viewButton("zss1", "zoom2"); });
  }
};

// The octopus place4 on "zoom9": frames 2 to 6 behind the blocker; 1500 ms after the use it
// hands item 6 over and goes to frame 7, whose step ends on frame 8 with the way to "zoom28".
// The hand-over is a change of the room, so it still happens when the view was left.
class Octopus : public Target {
 protected:
  void frames() override {
    first(4, 8);
    frame(2, [this] {
      blocker(true);
      stepTo(300, 3);
      step(1500, [](RoomClip& c) {
        auto& o = static_cast<Octopus&>(c);
        o.handOver(6);
        o.setFlag("th6");
        if (screenChanges()) c.gotoAndStop(7);
      });
    });
    for (int f = 3; f <= 5; ++f) frame(f, [this, f] { stepTo(300, f + 1); });
    frame(6);  // the hand-over's timer moves on
    frame(7, [this] { lastStep(300, 8); });
    frame(8, [this] { viewButton("zss2", "zoom28"); });
  }
};

// place5 on "zoom11": its timed children, then back to "zoom10" by itself.
class Place5 : public Target {
 public:
  static constexpr int kLate[] = {2, 3, 5, 6, 7, 8};  // s4 does not exist

 protected:
  void frames() override {
    first(5, 2);
    frame(2, [this] {
      blocker(true);
      stepTo(300, 3);
    });
    frame(3, [this] {
      step(500, [](RoomClip& c) {
        if (!screenChanges()) return;
        for (int k : kLate)
          if (auto* s = engine::clipAt(&c, "s" + std::to_string(k))) s->gotoAndPlay(2);
      });
      playButton("s1");
      for (int k : kLate)
        if (auto* s = engine::clipAt(this, "s" + std::to_string(k))) {
          s->setVisible(true);
          s->gotoAndStop(1);
        }
      stepTo(3000, 4);
    });
    frame(4, [this] {
      step(1000, [](RoomClip& c) {
        static_cast<Place5&>(c).blocker(false);
        if (screenChanges()) static_cast<Place5&>(c).showView("zoom10");
      });
    });
  }
};

// A target whose use runs frames 2 to `last` behind the blocker; the last frame offers `offers`
// and, with a button, leads to `label`.
class RunTarget : public Target {
 public:
  RunTarget(int n, int last, std::string offers, std::string label = "")
      : n_(n), last_(last), offers_(std::move(offers)), label_(std::move(label)) {}

 protected:
  std::vector<Run> runs() const override {
    return {{.from = 2, .to = last_, .ms = 300, .blocked = Blocked}};
  }
  void frames() override {
    first(n_, last_);
    frame(last_ - 1, [this] { lastStep(300, last_); });
    frame(last_, [this] {
      blocker(false);
      if (!offers_.empty()) offer(offers_);
      if (!label_.empty()) viewButton("zss1", label_);
    });
  }

 private:
  int n_, last_;
  std::string offers_, label_;
};

// The viewer place7 on "zoom20": no restore, so item 2 is used again at every visit.
class Viewer : public Target {
 protected:
  void frames() override {
    frame(1, [this] { spot("hitstobj7"); });
    frame(2, [this] { viewButton("zss1", "zoom21"); });
  }
};

// The pipe place8 on "zoom26": after item 5 its button zss1 opens it (open6); frames 3 to 7
// run behind the blocker; frame 8 offers item 11 and zss1 then leads to "zoom27".
class Pipe : public Target {
 protected:
  void frames() override {
    first(8, 2);
    frame(2, [this] {
      if (flag("open6")) return gotoAndStop(8);
      onTap("zss1", [this] {
        if (flag("open6")) return;
        blocker(true);
        playButton("zss1");
        stepTo(300, 3);
        setFlag("open6");
      }, click());
    });
    for (int f = 3; f <= 6; ++f) frame(f, [this, f] { stepTo(300, f + 1); });
    frame(7, [this] { lastStep(300, 8); });
    frame(8, [this] {
      offer("thing11");
      viewButton("zss1", "zoom27");
    });
  }
};

// place10 on "zoom29": spot 10 on frame 1, spot 11 on frame 2 (items 9 and 10 either way);
// frames 3 to 6 behind the blocker; frame 6 offers item 12 and leads to "zoom30".
class Place10 : public Target {
 protected:
  std::vector<Run> runs() const override {
    return {{.from = 3, .to = 6, .ms = 300, .blocked = Blocked}};
  }
  void frames() override {
    first(10, 2);
    frame(2, [this] {
      spot("hitstobj11");
      if (flag("use11")) gotoAndStop(6);
    });
    frame(5, [this] { lastStep(300, 6); });
    frame(6, [this] {
      blocker(false);
      offer("thing12");
      viewButton("zss1", "zoom30");
    });
  }
};

// The exit place12 on "zoom31": its button zss1 ends the level, 2000 ms later on "zoom32",
// behind the blocker that stays to the end.
class Exit : public Target {
 protected:
  std::vector<Run> runs() const override {
    return {{.from = 2, .to = 5, .ms = 300, .blocked = Blocked}};
  }
  void frames() override {
    first(12, 5);
    frame(4, [this] { lastStep(300, 5); });
    frame(5, [this] {
      blocker(false);
      onTap("zss1", [this] {
        blocker(true);
        dropTap("zss1", click());
        playButton("zss1");
        stepToView(2000, "zoom32");
      }, click());
    });
  }
};

}  // namespace levels::l10
