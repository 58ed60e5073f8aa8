// Level 9's room on the second-generation engine: 25 views (every close-up with a fixed back
// target), 16 hotspots on "bg1", 16 icons, 30 slots, five inspection panels, eleven use rules
// (two on spots inside panels), the counted item 16 of five pieces, two releases that puzzles
// trigger and the end through the exit clip on "zoom31".
#pragma once
#include <vector>

#include "engine/gen2/room.h"

namespace levels {

class level9 : public engine::gen2::Room {
 public:
  level9();

  // The releases the puzzles trigger: item 3 once open3 is set, item 4 unconditionally.
  void freefun1() { release(1); }
  void freefun2() { release(2); }
};

namespace l9 {

inline constexpr int kItems = 16;
inline constexpr int kPieces = 5;  // of the counted item 16

std::vector<engine::ViewRow> views();
std::vector<engine::UseRule> rules();

}  // namespace l9

}  // namespace levels
