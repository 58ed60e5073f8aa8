// The key holders of "zoom25" and the room view, the box of "zoom28" with its code display,
// and the two-sided card.
#pragma once
#include "engine/toolkit/object_clip.h"
#include "levels/level3/puzzles/puzzles.h"

namespace levels::l3 {

using engine::ObjectClip;

// Frame 2 offers the key, item 24; the close-up's holder also brings the back button back.
class KeyHolder : public ObjectClip {
 public:
  static constexpr bool kShowsBack = true;
  explicit KeyHolder(bool showsBack = false) : showsBack_(showsBack) {}

 private:
  bool showsBack_;
  void frames() override {
    frame(2, [this] {
      offer("thing24");
      if (showsBack_) backButton(true);
    });
  }
};

// The key opens it on item 25 (frame 2, or 3 once taken); the inner lock's success shows item
// 26 and the solved code on its display `puzzle` (frame 4).
class Box : public ObjectClip {
  void frames() override {
    frame(2, [this] {
      offer("thing25");
      if (flag("th25")) gotoAndStop(3);
    });
    frame(4, [this] {
      setFlag("ta3");
      offer("thing26");
      if (flag("open26")) engine::showCode(childAs<stage::Container>("puzzle"), locks::innerBox.spec);
    });
  }
};

// Two faces, turned by zs2 and back by zs3.
class TwoSidedCard : public ObjectClip {
  void frames() override {
    frame(1, [this] { tapToFrame("zs2", 2); });
    frame(2, [this] { tapToFrame("zs3", 1); });
  }
};

}  // namespace levels::l3
