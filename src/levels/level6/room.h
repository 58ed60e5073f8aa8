// Level 6's room on the first-generation engine. Its tables: room.cpp (constants, strip, panels,
// releases), views.cpp (one row per view), rules.cpp (the use rules). Every step of the room is
// a row; the room has no hooks of its own.
#pragma once
#include <vector>

#include "engine/gen1/room.h"

namespace levels {

class level6 : public engine::Room {
 public:
  level6();
};

namespace l6 {

// The coin box's four sockets filled: item 13 in the first, a coin in each of the others.
extern const engine::AllOf coinBoxFull;

std::vector<engine::ViewRow> views();
std::vector<engine::UseRule> rules();

}  // namespace l6

}  // namespace levels
