// Level 7's object clips on the close-ups: the barrel of "zoom6", the hook of "zoom15", the
// chest of "zoom16" and the exit door of "zoom23". Each restores its frame from the room's flags
// at every entry; the barrel, the hook and the door animate behind the room's blocker in steps
// of 300 ms.
#pragma once
#include <string>

#include "engine/toolkit/object_clip.h"

namespace levels::l7 {

inline constexpr stage::Ms kStep = 300;
inline constexpr stage::Ms kEndDelay = 400;

// Item 5 on spot 1 (frames 2 to 4), then item 3 on spot 2 (frames 5 to 7) open it; its view
// button then leads to "zoom7", where item 4 lies (the picture thing4 inside).
class Barrel : public engine::ObjectClip {
  std::vector<engine::Run> runs() const override {
    return {{.from = 2, .to = 4, .ms = kStep, .blocked = engine::Blocked},
            {.from = 5, .to = 7, .ms = kStep, .blocked = engine::Blocked}};
  }
  void frames() override {
    frame(1, [this] {
      spot("hitstobj1");
      if (flag("use1")) gotoAndStop(4);
    });
    frame(4, [this] {
      blocker(false);
      spot("hitstobj2");
      if (flag("use2")) gotoAndStop(7);
    });
    frame(7, [this] {
      blocker(false);
      onTap("zss1", [this] { showView("zoom7"); }, stage::Ev::Click);
      hideIfTaken("thing4");
    });
  }
};

// Item 6 on spot 4 pulls it (frames 2 to 4).
class Hook : public engine::ObjectClip {
  std::vector<engine::Run> runs() const override {
    return {{.from = 2, .to = 4, .ms = kStep, .blocked = engine::Blocked}};
  }
  void frames() override {
    frame(1, [this] {
      spot("hitstobj4");
      if (flag("use4")) gotoAndStop(4);
    });
    frame(4, [this] { blocker(false); });
  }
};

// Open once the three-dial lock is solved: items 9 to 13.
class Chest : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] {
      if (flag("open1")) gotoAndStop(2);
    });
    frame(2, [this] {
      for (int n = 9; n <= 13; ++n) offer("thing" + std::to_string(n));
    });
  }
};

// Items 9 to 13 on spot 7 fill the sockets d1 to d5 (each opaque once filled); with all five
// filled, frame 2 holds the symbol board, whose success sends the clip to frame 3 (item 8).
class Sockets : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] {
      spot("hitstobj7");
      bool all = true;
      for (int k = 1; k <= 5; ++k) {
        if (flag("use" + std::to_string(6 + k)))
          engine::setAlphaAt(this, "d" + std::to_string(k), 1);
        else
          all = false;
      }
      if (all) gotoAndStop(2);
    });
    frame(2, [this] {
      if (flag("open5")) gotoAndStop(3);
    });
    frame(3, [this] { offer("thing8"); });
  }
};

// Item 7 or 8 on spot 5 (frame 2), the other on spot 6 (frame 3): one step behind the blocker,
// which stays, and frame 4 ends the level: the back button and the options hidden, the score and
// the progress, and 400 ms later the level-complete page.
class ExitDoor : public engine::ObjectClip {
  void frames() override {
    frame(1, [this] {
      spot("hitstobj5");
      if (flag("use5")) gotoAndStop(2);
    });
    frame(2, [this] {
      spot("hitstobj6");
      if (flag("use6")) gotoAndStop(4);
    });
    frame(3, [this] {
      blocker(true);
      stepTo(kStep, 4);
    });
    frame(4, [this] {
      backButton(false);
      // The options hidden, the score, the progress; 400 ms later the page. The door stays on
      // screen meanwhile: the back button is hidden and the blocker stays up.
      if (auto* r = room()) r->finishLevel(kEndDelay);
    });
  }
};

// A panel's content: its control zss2 shows the next frame on a click, up to `last`; from
// frame 2 on, the item's icon child objN shows the same frame; the last frame may offer a
// pick-up. It lives with its panel and keeps its frame.
class Examined : public engine::ObjectClip {
 public:
  Examined(int item, int last, int offer = 0) : item_(item), last_(last), offer_(offer) {}

 private:
  int item_, last_, offer_;
  void frames() override {
    for (int f = 1; f <= last_; ++f)
      frame(f, [this, f] {
        if (f > 1) iconState(f);
        if (f < last_) onTap("zss2", [this, f] { gotoAndStop(f + 1); }, stage::Ev::Click);
        if (f == last_ && offer_) offer("thing" + std::to_string(offer_));
      });
  }
  void iconState(int f) {
    if (auto* r = room()) {
      const std::string n = std::to_string(item_);
      engine::sendTo(r, "storagedevice.stobj" + n + ".obj" + n, f);
    }
  }
};

}  // namespace levels::l7
