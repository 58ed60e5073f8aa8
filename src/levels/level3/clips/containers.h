// The puzzle paper of "zoom5", the key box of "zoom6", the six drawers and the red box.
#pragma once
#include "engine/toolkit/object_clip.h"
#include "levels/level3/puzzles/puzzles.h"

namespace levels::l3 {

using engine::ObjectClip;
using engine::Run;

// Holds the paper's lock; frame 2 offers item 4 and, once the lock is solved, shows its code on
// the display puzpaper2. It also sends item 10's icon to its frame 24.
class PuzzlePaper : public ObjectClip {
  void frames() override {
    frame(2, [this] {
      offer("thing4");
      if (flag("open4")) engine::showCode(childAs<stage::Container>("puzpaper2"), locks::paper.spec);
      iconFrame(10, 24);
    });
  }
};

// Item 4 opens it in two steps, with no blocker; then it offers the key, item 5.
class KeyBox : public ObjectClip {
  std::vector<Run> runs() const override { return {{.from = 2, .to = 4}}; }
  void frames() override {
    frame(4, [this] { offer("thing5"); });
  }
};

// A drawer opened by the key: two timed steps under the blocker, then it hands its item over.
class Drawer : public ObjectClip {
 public:
  Drawer(int item, stage::Ms first, stage::Ms second) : item_(item), first_(first), second_(second) {}

 private:
  int item_;
  stage::Ms first_, second_;
  void frames() override {
    frame(2, [this] {
      blocker(true);
      stepTo(first_, 3);
    });
    frame(3, [this] {
      step(second_, [](engine::RoomClip& c) {
        auto& d = static_cast<Drawer&>(c);
        d.handOver(d.item_);
        d.gotoAndStop(4);
      });
    });
    frame(4, [this] { blocker(false); });
  }
};

// The red box of "zoom20": za2 shows its lock's view; open, it offers items 19 and 20.
class RedBox : public ObjectClip {
  void frames() override {
    frame(1, [this] { tapToView("za2", "zoom21"); });
    frame(2, [this] {
      if (flag("open10")) sendTo("zz1", 2);
      offer("thing19");
      offer("thing20");
    });
  }
};

}  // namespace levels::l3
