// The box (item 8), the brown box with its four-dial lock (item 9), the locker (item 13) with
// its three faces (the coins 10 to 12) and the coin box that leads to the signal lamp.
#pragma once
#include "engine/toolkit/dial_lock.h"
#include "levels/level6/clips/role.h"
#include "levels/level6/puzzles/puzzles.h"

namespace levels::l6 {

// Item 7 opens it, without the blocker.
class Box : public PairedClip {
 public:
  using PairedClip::PairedClip;

 private:
  std::vector<engine::Run> runs() const override {
    return liveRuns({{.from = 2, .to = 4}});
  }
  void frames() override {
    frame(4, [this] { offerOrHide("thing8"); });
  }
};

// Both copies lead to the lock's close-up, and both hold a live copy of the lock, puz, whose
// dials show the solved code once the box is open.
class BrownBox : public PairedClip {
 public:
  using PairedClip::PairedClip;

 private:
  void frames() override {
    frame(1, [this] { tapToView("vs", "zoom11"); });
    frame(2, [this] {
      offerOrHide("thing9");
      if (flag("open5")) engine::showCode(findAs<stage::Container>("puz"), kBrownBoxLock);
    });
  }
};

// Item 9 opens it, without the blocker; open, it shows the faces at their stages and ja leads
// to them.
class Locker : public PairedClip {
 public:
  using PairedClip::PairedClip;

 private:
  std::vector<engine::Run> runs() const override {
    return liveRuns({{.from = 2, .to = 3}});
  }
  void frames() override {
    frame(3, [this] {
      if (live()) tapToView("ja", "zoom13");
      for (int k = 1; k <= 3; ++k)
        if (flag("use" + std::to_string(5 + k))) sendTo("place3.face" + std::to_string(k), 3);
      offerOrHide("thing13");
    });
  }
};

// A face: item 13 on it (frame 2) shows its coin on frame 3. Entered on frame 3 once the coin is
// taken, it hides the coin's pick-up and then either hides its coin picture as well (face 1)
// or shows its empty frame (faces 2 and 3). The live faces stand on "zoom13"; the locker's
// are pictures of them.
struct FaceSpec {
  int coin = 0;                // the pick-up thingN of frame 3
  const char* picture = "";    // hidden with the pick-up ("" none)
  int emptyFrame = 0;          // shown once the coin is taken (0: stays on frame 3)
};

class Face : public PairedClip {
 public:
  Face(FaceSpec spec, Role role) : PairedClip(role), spec_(spec) {}

 private:
  FaceSpec spec_;
  std::vector<engine::Run> runs() const override {
    return liveRuns({{.from = 2, .to = 3}});
  }
  void frames() override {
    frame(3, [this] {
      const std::string coin = "thing" + std::to_string(spec_.coin);
      if (!flag("th" + std::to_string(spec_.coin))) {
        if (live()) offer(coin);
        return;
      }
      stage::hide(find(coin));
      if (*spec_.picture) stage::hide(find(spec_.picture));
      if (spec_.emptyFrame) gotoAndStop(spec_.emptyFrame);
    });
  }
};

// Four sockets: item 13 in the first, a coin in each of the others; a filled socket's coin is
// fully opaque. Open (frame 2), pt leads to the signal lamp.
class CoinBox : public PairedClip {
 public:
  using PairedClip::PairedClip;

 private:
  void frames() override {
    frame(1, [this] {
      for (int k = 1; k <= 4; ++k) {
        if (live()) spot("hitstobj" + std::to_string(8 + k));
        if (flag("use" + std::to_string(8 + k)))
          engine::setAlphaAt(this, "g" + std::to_string(k), 1);
      }
    });
    frame(2, [this] {
      if (live()) tapToView("pt", "zoom15");
    });
  }
};

}  // namespace levels::l6
