// Display copies: second clips of an object (on the room view, inside another object, or an
// item's icon) that show the frame the room gives them and arm nothing; on the frames named,
// they hide the pictures thingN of the items already taken.
#pragma once
#include <string>
#include <vector>

#include "engine/toolkit/object_clip.h"

namespace engine {

// On `frame`, the pictures of these items are hidden once taken.
struct HidesOn {
  int frame = 1;
  std::vector<int> items;
};

class DisplayCopy : public ObjectClip {
 public:
  DisplayCopy() = default;
  explicit DisplayCopy(std::vector<HidesOn> rows) : rows_(std::move(rows)) {}

 protected:
  void frames() override {
    for (const HidesOn& h : rows_)
      frame(h.frame, [this, items = h.items] {
        for (int n : items) hideIfTaken("thing" + std::to_string(n));
      });
  }

 private:
  std::vector<HidesOn> rows_;
};

}  // namespace engine
