// Level 4's room on the first-generation engine. Its tables: room.cpp (constants, strip, panels,
// releases), views.cpp (one row per view), rules.cpp (the use rules); its own steps are the three
// hooks below.
#pragma once
#include <vector>

#include "engine/gen1/room.h"

namespace levels {

class level4 : public engine::Room {
 public:
  level4();
  // The end: run when the boat's tween on "zoom31" completes.
  void funn();

 protected:
  void pickupStep() override;
  void nothingSelected(int spot) override;
};

namespace l4 {

// The flags of the five coins (gold 7, 8, 9; silver 5, 6): the coin box opens once all are set.
extern const engine::AllOf allCoins;

std::vector<engine::ViewRow> views();
std::vector<engine::UseRule> rules();

}  // namespace l4

}  // namespace levels
