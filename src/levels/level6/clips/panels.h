// The contents of level 6's inspection panels 1 and 2: each control in turn shows the next
// frame, and item's icon in the strip follows every frame past the first; the last frame may
// offer a pick-up. A content keeps its frame for the life of its panel.
#pragma once
#include <string>
#include <vector>

#include "engine/toolkit/object_clip.h"

namespace levels::l6 {

class ExaminedContent : public engine::ObjectClip {
 public:
  ExaminedContent(int icon, std::vector<std::string> controls, int offer = 0)
      : icon_(icon), controls_(std::move(controls)), offer_(offer) {}

 private:
  int icon_;
  std::vector<std::string> controls_;  // the control of frame 1, 2, ...
  int offer_;                          // the pick-up thingN of the last frame (0 none)
  void frames() override {
    const int last = static_cast<int>(controls_.size()) + 1;
    for (int f = 1; f < last; ++f)
      frame(f, [this, f] { tapToFrame(controls_[static_cast<std::size_t>(f - 1)], f + 1); });
    for (int f = 2; f <= last; ++f) iconFollows(icon_, {f});
    if (offer_) frame(last, [this] { offer("thing" + std::to_string(offer_)); });
  }
};

}  // namespace levels::l6
