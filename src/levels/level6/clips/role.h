// Most of level 6's objects exist twice: the interactive clip on its close-up and a display
// copy with the same frames on the room view, which shows the frame the room gives it and only
// hides the pick-ups already taken. One class serves both, told which it is.
#pragma once
#include <string_view>
#include <vector>

#include "engine/toolkit/object_clip.h"

namespace levels::l6 {

enum class Role { Live, Copy };

// An object clip of either role: the pick-ups it offers when live, or hides once taken.
class PairedClip : public engine::ObjectClip {
 public:
  explicit PairedClip(Role role) : role_(role) {}

 protected:
  bool live() const { return role_ == Role::Live; }
  // The object's animation, run by the live clip only: a copy is only ever sent to its stages.
  std::vector<engine::Run> liveRuns(std::vector<engine::Run> runs) const {
    return live() ? runs : std::vector<engine::Run>{};
  }
  void offerOrHide(std::string_view pickup) {
    if (live())
      offer(pickup);
    else
      hideIfTaken(pickup);
  }

 private:
  Role role_;
};

}  // namespace levels::l6
