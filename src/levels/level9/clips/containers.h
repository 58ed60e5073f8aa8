// The containers the puzzles open: frame 1 stops and, once the gate flag is set, goes to frame
// 2, which offers what the container holds. Nothing else opens them; the solved puzzle sends
// the room to the container's view, whose entry shows frame 2.
#pragma once
#include <string>
#include <vector>

#include "engine/toolkit/object_clip.h"

namespace levels::l9 {

class Container : public engine::ObjectClip {
 public:
  Container(std::string gate, std::vector<std::string> holds)
      : gate_(std::move(gate)), holds_(std::move(holds)) {}

 protected:
  void frames() override {
    frame(1, [this] {
      if (flag(gate_)) gotoAndStop(2);
    });
    frame(2, [this] {
      for (auto& p : holds_) offer(p);
    });
  }

 private:
  std::string gate_;
  std::vector<std::string> holds_;
};

// The pieces 16 and 17 on "zoom17", under the overlay `red`, which takes no input.
class Pieces : public engine::ObjectClip {
 protected:
  void frames() override {
    frame(1, [this] {
      if (auto* red = find("red")) {
        red->mouseEnabled = false;
        if (auto* c = dynamic_cast<stage::Container*>(red)) c->mouseChildren = false;
      }
      offer("thing16");
      offer("thing17");
    });
  }
};

}  // namespace levels::l9
