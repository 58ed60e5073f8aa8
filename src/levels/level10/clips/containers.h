// Level 10's containers opened by a flag: frame 1 goes to frame 2 once the flag is set; frame 2
// offers its pick-up (the barrel's coin runs the room's addfun1, as every coin does).
#pragma once
#include <string>

#include "engine/toolkit/object_clip.h"

namespace levels::l10 {

class Container : public engine::ObjectClip {
 public:
  Container(std::string gate, std::string offers)
      : gate_(std::move(gate)), offers_(std::move(offers)) {}

 protected:
  void frames() override {
    frame(1, [this] {
      if (flag(gate_)) gotoAndStop(2);
    });
    frame(2, [this] { offer(offers_); });
  }

 private:
  std::string gate_, offers_;
};

}  // namespace levels::l10
