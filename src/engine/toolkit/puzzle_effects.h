// Effects of the puzzles of levels 9 and 10, which act in full even after their view was left:
// the room goes back to the puzzle's parent view from wherever it stands. A room already on that
// view is not entered again (a clip sent to its own frame runs nothing), so what the puzzle
// opened there shows at the next entry.
#pragma once
#include <string>

#include "engine/toolkit/effects.h"
#include "engine/toolkit/room_base.h"

namespace engine {

inline Effect toParent(std::string label) {
  return call([label = std::move(label)](RoomBase& r) {
    if (r.currentLabel() != label) r.showView(label);
  });
}

}  // namespace engine
