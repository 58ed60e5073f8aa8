// The contents of level 5's inspection panels, and the icons that follow them. A content keeps
// the frame it reached from one opening of its panel to the next. Steps of 400 ms.
#pragma once
#include <string>
#include <vector>

#include "engine/toolkit/object_clip.h"
#include "levels/level5/puzzles/puzzles.h"

namespace levels::l5 {

using engine::Blocked;
using engine::ObjectClip;
using engine::Run;

// The clue sheet of panel 1: items 2, 3, 4 and 6 on its spots reveal glyphs (rules 2 to 5).
class ClueSheet : public ObjectClip {
  void frames() override {
    frame(1, [this] {
      for (int s = 2; s <= 5; ++s) spot("hitstobj" + std::to_string(s));
    });
  }
};

// A drum of panels 2 and 3: its control shows its lock (frame 2); the lock solved, the drum
// opens (frame 3) on its pick-ups, the item's icon shows the open drum, and the drum's puz
// shows the solved code.
struct DrumSpec {
  std::string control;
  int icon = 0;
  std::vector<int> pickups;
  const Lock* lock = nullptr;
  std::string solved;
};
class Drum : public ObjectClip {
 public:
  explicit Drum(DrumSpec d) : d_(std::move(d)) {}

 private:
  DrumSpec d_;
  void frames() override {
    frame(1, [this] { tapToFrame(d_.control, 2); });
    frame(3, [this] {
      if (flag(d_.solved)) engine::showCode(childAs<stage::Container>("puz"), d_.lock->spec);
      iconFrame(d_.icon, 2);
      for (int n : d_.pickups) offer("thing" + std::to_string(n));
    });
  }
};

// The box of panel 4: cm opens its lid behind the blocker; then each of items 20 to 23 moves it
// one stage on in one step; the fourth offers items 26 to 29. Item 19's icon follows it.
class FourItemBox : public ObjectClip {
  std::vector<Run> runs() const override {
    return {{.from = 2, .to = 5, .blocked = Blocked}, {.from = 6, .to = 7}, {.from = 8, .to = 9},
            {.from = 10, .to = 11}, {.from = 12, .to = 13}};
  }
  void frames() override {
    iconFollows(19, {5, 6, 7, 8, 9, 10, 11, 12, 13});
    frame(1, [this] { tapToFrame("cm", 2); });
    frame(5, [this] {
      blocker(false);
      spot("hitstobj9");
    });
    frame(13, [this] {
      for (int n = 26; n <= 29; ++n) offer("thing" + std::to_string(n));
    });
  }
};

// The content of panel 5: ca, then ca2 runs it to item 30, item 12's icon following.
class Item12Content : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 3, .to = 6}}; }
  void frames() override {
    iconFollows(12, {2, 3, 4, 5, 6});
    frame(1, [this] { tapToFrame("ca", 2); });
    frame(2, [this] { tapToFrame("ca2", 3); });
    frame(6, [this] { offer("thing30"); });
  }
};

// The content of panel 6, named like item 31's icon: item 13 runs it to its second spot, item
// 30 on to item 35. Made with use18 (and use19) set, it plays there by itself.
class Item31Content : public ObjectClip {
  std::vector<Run> runs() const override {
    return {{.from = 2, .to = 7, .blocked = Blocked}, {.from = 8, .to = 10, .blocked = Blocked}};
  }
  void frames() override {
    iconFollows(31, {7, 10});
    frame(1, [this] {
      spot("hitstobj18");
      if (flag("use18")) gotoAndStop(3);
    });
    frame(7, [this] {
      blocker(false);
      spot("hitstobj19");
      if (flag("use19")) gotoAndStop(8);
    });
    frame(10, [this] {
      blocker(false);
      offer("thing35");
    });
  }
};

// The gun of panel 7: item 16, then item 32 and two steps, give item 37; item 36's icon
// follows it.
class Gun : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 3, .to = 5}}; }
  void frames() override {
    iconFollows(36, {2, 3, 4, 5});
    frame(1, [this] {
      spot("hitstobj21");
      if (flag("use21")) gotoAndStop(2);
    });
    frame(2, [this] {
      spot("hitstobj22");
      if (flag("use22")) gotoAndStop(5);
    });
    frame(5, [this] { offer("thing37"); });
  }
};

// Item 36's icon: sent to frame 3 it reaches frame 5 by itself, where it hides its picture of
// item 37 once taken.
class GunIcon : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 3, .to = 5}}; }
  void frames() override {
    frame(5, [this] { hideIfTaken("thing37"); });
  }
};

// The bowl of panel 8: rule 23 moves it one frame on per piece of item 14; the ninth offers
// item 40.
class Bowl : public ObjectClip {
  void frames() override {
    frame(1, [this] {
      spot("hitstobj23");
      if (flag("use23")) gotoAndStop(2);
    });
    frame(10, [this] { offer("thing40"); });
  }
};

}  // namespace levels::l5
