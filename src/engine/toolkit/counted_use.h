// The use of a counted item on a spot inside its panel (levels 9 and 10), run after the count
// was lowered (ItemPart::CountFirst): the panel's content one frame on; once the last piece is
// spent the spot goes with the icon.
#pragma once
#include <functional>
#include <string>

#include "engine/toolkit/object_clip.h"
#include "engine/toolkit/room.h"

namespace engine {

inline std::function<void(Room&, const Use&)> spendInPanel(std::string content, std::string spot) {
  return [content = std::move(content), spot = std::move(spot)](Room& r, const Use&) {
    if (auto* c = clipAt(&r, content)) c->gotoAndStop(c->currentFrame() + 1);
    if (r.gcout <= 0) stage::hide(r.find(spot));
  };
}

}  // namespace engine
