// The contents of level 4's inspection panels. The icon of each panel's item follows the
// content's frames where it shows the same picture.
#pragma once
#include <string>

#include "engine/toolkit/object_clip.h"

namespace levels::l4 {

// A content worked on with an item: frame 1 wires the spot and goes on to frame 2 once it is
// used; frames 2 to `last` step on after `ms`, the item's icon following; `last` offers a
// pick-up.
struct PanelWork {
  int spot = 0;  // the spot hitstobjN, used once useN is set
  int icon = 0;  // the panel's item
  int last = 3;
  stage::Ms ms = 400;
  int offer = 0;  // the pick-up thingN of frame `last`
};
class WorkedContent : public engine::ObjectClip {
 public:
  explicit WorkedContent(PanelWork w) : w_(w) {}

 private:
  PanelWork w_;
  std::vector<engine::Run> runs() const override {
    return {{.from = 2, .to = w_.last, .ms = w_.ms}};
  }
  void frames() override {
    spotFrame("hitstobj" + std::to_string(w_.spot), "use" + std::to_string(w_.spot));
    for (int f = 2; f <= w_.last; ++f) iconFollows(w_.icon, {f});
    frame(w_.last, [this] { offer("thing" + std::to_string(w_.offer)); });
  }
};

// A content opened by a tap on its control: frame 2, the item's icon following, offers the
// pick-up thingN of `offer` (0 none).
class TappedContent : public engine::ObjectClip {
 public:
  TappedContent(std::string control, int icon, int offer = 0)
      : control_(std::move(control)), icon_(icon), offer_(offer) {}

 private:
  std::string control_;
  int icon_, offer_;
  void frames() override {
    frame(1, [this] { tapToFrame(control_, 2); });
    iconFollows(icon_, {2});
    if (offer_) frame(2, [this] { offer("thing" + std::to_string(offer_)); });
  }
};

// Panel 2 (item 17): items 21, 18 and 19; item 17's icon hides the pictures of those taken.
class Item17Content : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] {
      auto* r = room();
      auto* icon = r ? dynamic_cast<stage::Container*>(r->icon(17)) : nullptr;
      for (int n : {21, 18, 19}) {
        const std::string name = "thing" + std::to_string(n);
        offer(name);
        if (icon && flag("th" + std::to_string(n))) stage::hide(icon->child(name));
      }
    });
  }
};

class Item26Content : public engine::ObjectClip {  // panel 5: item 29, at once
  void frames() override {
    frame(1, [this] { offer("thing29"); });
  }
};

// Panel 10 (item 20): item 19 used, then a tap on zr runs the turn behind the blocker to item 36.
class Item20Content : public engine::ObjectClip {
  std::vector<engine::Run> runs() const override {
    return {{.from = 3, .to = 8, .blocked = engine::Blocked}};
  }
  void frames() override {
    spotFrame("hitstobj23", "use23");
    iconFollows(20, {2, 8});
    frame(2, [this] { tapToFrame("zr", 3); });
    frame(8, [this] {
      blocker(false);
      offer("thing36");
    });
  }
};

}  // namespace levels::l4
