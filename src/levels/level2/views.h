// Level 2's views as tables: the hotspots and what they open, the wall of each close-up, and
// what every view's entry wires and restores.
#pragma once
#include <string>
#include <string_view>

namespace levels {
class level2;
}

namespace levels::l2 {

// A hotspot on view `on` opens view `opens`, then wires the second-level hotspot `second` of
// the new view; it does nothing while flag `unless` is set.
struct Opener {
  std::string on, spot, opens, second, unless;
};

const Opener* opener(std::string_view view, std::string_view spot);
// The entry rows of a view: pick-ups, restores, and the view's own set-up.
void enterRows(level2& room, std::string_view label);
// The swap puzzle of "s2": pieces back to their start and wired.
void swapSetUp(level2& room);

}  // namespace levels::l2
