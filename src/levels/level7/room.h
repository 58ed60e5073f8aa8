// Level 7's room on the second-generation engine: 15 views, eight hotspots on "bg1", 13 items
// in 30 slots, two inspection panels, seven use rules (the last takes any of items 9 to 13),
// the release of item 2 once both inner locks are open, and the five row-timer ids of the
// symbol board, which the back button cancels on every press. The level ends in the exit door.
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/gen2/room.h"

namespace levels {

class level7 : public engine::gen2::Room {
 public:
  level7();

  // sidf1 to sidf5: the ids of the symbol board's row timers (0 until the board first runs).
  std::array<stage::TimerId, 5> sidf{};

  // Releases item 2 once both inner locks are open (once only).
  void freefun1() { release(1); }
  bool release(int n) override;

  std::optional<stage::Value> field(std::string_view name) const override;

 protected:
  void backStep() override;
};

namespace l7 {

inline constexpr int kItems = 13;

std::vector<engine::ViewRow> views();
std::vector<engine::UseRule> rules();

}  // namespace l7

}  // namespace levels
