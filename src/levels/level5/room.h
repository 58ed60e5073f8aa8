// Level 5's room on the first-generation engine: 43 views ("bg1" and "zoom1" to "zoom42"), 41
// icons and markers of which 30 are slots, eight inspection panels, 27 use rules, two deferred
// releases and the counted item 14 of nine pieces. Its tables: room.cpp (constants, strip,
// panels, releases), views.cpp (one row per view), rules.cpp (the use rules).
#pragma once
#include <vector>

#include "engine/gen1/room.h"

namespace levels {

class level5 : public engine::Room {
 public:
  level5();

 protected:
  // Also wires the extra closing steps of panels 2 and 3.
  void created() override;
};

namespace l5 {

// The four lock keys of the yellow box all turned (use14 to use17).
extern const engine::AllOf allKeysTurned;

std::vector<engine::ViewRow> views();
std::vector<engine::UseRule> rules();

}  // namespace l5

}  // namespace levels
