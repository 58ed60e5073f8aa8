// Level 8's room on the second-generation engine: 24 views ("zoom2" holds hotspots 13 to 15 of
// its own), 27 icons (item 15 is never offered), 30 slots, eight inspection panels, two
// releases that puzzles trigger, the game on "zoom35" (uses with and without item 20), the back
// button's three extra steps, the pick-up step of item 12 and the end on "zoom38".
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/gen2/room.h"

namespace levels {

class level8 : public engine::gen2::Room {
 public:
  level8();

  int fcount = 0;  // uses of item 20 in the game since the last reset

  // The releases the puzzles trigger: item 6 once open6 is set, item 7 unconditionally.
  void freefun1() { release(1); }
  void freefun2() { release(2); }

  std::optional<stage::Value> field(std::string_view name) const override;

 protected:
  void backStep() override;
  void pickupStep() override;
};

namespace l8 {

inline constexpr int kItems = 27;

std::vector<engine::ViewRow> views();
std::vector<engine::UseRule> rules();
// The game's taps on "zoom35" with nothing selected.
std::vector<engine::UseRule> itemless();

}  // namespace l8

}  // namespace levels
