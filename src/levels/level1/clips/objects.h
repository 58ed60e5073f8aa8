// Level 1's object clips and panel contents. Most are one class with data (Opening): frames
// `from` to `end` step on one after another, the end frame sets the lasting state and offers
// the pick-ups; the hungry parrot, the second parrot and the panels have steps of their own.
#pragma once
#include <string>
#include <vector>

#include "levels/level1/clips/clip.h"

namespace levels::l1 {

struct Opening {
  int from = 2;         // the first frame of the run (a tap or a use sends the clip there)
  int end = 2;          // the end frame; frames from..end-1 step on after `ms`
  stage::Ms ms = 300;
  std::string state;    // the lasting state the end frame sets ("" none)
  std::vector<int> items;  // the pick-ups the end frame offers
  bool hidesBack = false;  // the run's first frame hides back_btn ...
  bool showsBack = false;  // ... and the end frame shows it again
  std::vector<std::string> targets;  // frame 1 wires these children to hitfunction
  std::string tap;      // frame 1: a pointer-down on this child starts the run
  std::string opens;    // the end frame sends this clip of the room to frame 2
  bool ends = false;    // the end frame calls the room's finalfun
};

class Opener : public Clip {
 public:
  explicit Opener(Opening o) : o_(std::move(o)) {}

 protected:
  void frames() override {
    frame(1, [this] {
      for (auto& t : o_.targets) targets({t});
      if (!o_.tap.empty()) tapToFrame(o_.tap, o_.from);
      if (o_.end == 1) endFrame();
    });
    for (int f = o_.from; f < o_.end; ++f)
      frame(f, [this, f] {
        if (f == o_.from && o_.hidesBack) back(false);
        stepTo(o_.ms, f + 1);
      });
    if (o_.end > 1) frame(o_.end, [this] { endFrame(); });
  }

 private:
  Opening o_;
  void endFrame() {
    mark(o_.state);
    if (o_.showsBack) back(true);
    for (int n : o_.items) offerItem(n);
    if (auto* r = live()) {
      if (!o_.opens.empty()) engine::sendTo(r, o_.opens, 2);
      if (o_.ends) r->finalfun();
    }
  }
};

// The hungry parrot on "page1": frame 2 squawks for 500 ms with the back button hidden, then
// frame 1 shows it again; frame 4 (fed) sets a4. A feed during the squawk keeps the parrot fed:
// the pending step then only gives the back button back.
class Parrot : public Clip {
 protected:
  void frames() override {
    frame(1, [this] { back(true); });
    frame(2, [this] {
      back(false);
      step(500, [](engine::RoomClip& c) {
        auto& p = static_cast<Parrot&>(c);
        if (p.currentFrame() == 2 && !p.flag("a4"))
          p.gotoAndStop(1);
        else
          p.back(true);
      });
    });
    frame(4, [this] { mark("a4"); });
  }
};

// The second parrot on "page5": item 11 brings out its tab (frame 3, a7); a pointer-down on the
// tab gives item 12 (frame 5, a6).
class SecondParrot : public Clip {
 protected:
  void frames() override {
    frame(2, [this] {
      back(false);
      stepTo(100, 3);
    });
    frame(3, [this] {
      mark("a7");
      back(true);
      if (auto* t = find("tab_mc")) t->tabEnabled = false;
      tapToFrame("tab_mc", 4);
    });
    frame(4, [this] {
      back(false);
      stepTo(300, 5);
    });
    frame(5, [this] {
      mark("a6");
      offerItem(12);
      back(true);
    });
  }
};

// Item panel k: its close control closes it; panel 2 offers the book's item 14 itself.
class Panel : public Clip {
 public:
  Panel(int k, int offers) : k_(k), offers_(offers) {}

 protected:
  void frames() override {
    frame(1, [this] {
      onTap("close" + std::to_string(k_), [this] {
        if (auto* r = roomAs<level1>()) r->closePanel(k_);
      });
      if (offers_ > 0) offerItem(offers_);
    });
  }

 private:
  int k_, offers_;
};

// A passive copy: shown by the room on its lasting frame, it hides the pictures of the items
// already taken there, and nothing else.
class Copy : public Clip {
 public:
  Copy(int frame, std::vector<int> items) : frame_(frame), items_(std::move(items)) {}

 protected:
  void frames() override {
    frame(frame_, [this] {
      for (int n : items_) hideTaken(n);
    });
  }

 private:
  int frame_;
  std::vector<int> items_;
};

}  // namespace levels::l1
