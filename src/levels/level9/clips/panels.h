// The inspection panels' clips, which live on every view for the whole level and so keep their
// frames from one opening to the next: the frame-1 scripts of panel1 and panel5 (their use
// spots), the golden content of panel1 that item 16 moves on, the content of panel5 that item
// 13 opens, and the contents of panels 2 to 4 that a tap opens. Each content sets the state
// child objN of its item's icon.
#pragma once
#include <string>
#include <vector>

#include "engine/toolkit/object_clip.h"

namespace levels::l9 {

// The state child objN of icon N to frame f.
inline void stateFrame(const engine::RoomBase* room, int n, int f) {
  const std::string k = std::to_string(n);
  engine::sendTo(room, "storagedevice.stobj" + k + ".obj" + k, f);
}

class PanelWithSpot : public engine::ObjectClip {
 public:
  explicit PanelWithSpot(int spotNo) : spot_(spotNo) {}

 protected:
  void frames() override {
    frame(1, [this] { spot("hitstobj" + std::to_string(spot_)); });
  }

 private:
  int spot_;
};

// panel1's content: each use of item 16 one frame on (frames 2 to 5 wait); frame 6 goes on to 7
// after 300 ms, 7 to 8 after 600 ms; frame 8 offers item 13. Icon 1's state follows frames 2-8.
class GoldenContent : public engine::ObjectClip {
 protected:
  void frames() override {
    for (int f = 2; f <= 8; ++f)
      frame(f, [this, f] {
        stateFrame(room(), 1, f);
        if (f == 6) stepTo(300, 7);
        if (f == 7) stepTo(600, 8);
        if (f == 8) offer("thing13");
      });
  }
};

// panel5's content: item 13 sends it to frame 2, 300 ms later frame 3 offers item 14.
class LockedContent : public engine::ObjectClip {
 protected:
  void frames() override {
    frame(2, [this] { stepTo(300, 3); });
    frame(3, [this] {
      stateFrame(room(), 5, 3);
      offer("thing14");
    });
  }
};

// The contents of panels 2 to 4: a click on zs1 opens it (frame 2), which marks item N
// inspected and offers what it holds.
class TapContent : public engine::ObjectClip {
 public:
  TapContent(int item, std::vector<std::string> holds) : item_(item), holds_(std::move(holds)) {}

 protected:
  void frames() override {
    frame(1, [this] {
      onTap("zs1", [this] { gotoAndStop(2); }, room() ? room()->tapEvent() : stage::Ev::Click);
    });
    frame(2, [this] {
      stateFrame(room(), item_, 2);
      for (auto& p : holds_) offer(p);
    });
  }

 private:
  int item_;
  std::vector<std::string> holds_;
};

}  // namespace levels::l9
