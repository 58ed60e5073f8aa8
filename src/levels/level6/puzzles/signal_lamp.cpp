#include "levels/level6/puzzles/puzzles.h"

namespace levels::l6 {

using engine::Blocked;

// The signal (4 to 10) and the failure (12 to 20) run behind the blocker; frame 11, the first
// step of the failure, leaves it off.
std::vector<engine::Run> SignalLamp::runs() const {
  return {{.from = 4, .to = 10, .blocked = Blocked}, {.from = 12, .to = 20, .blocked = Blocked}};
}

void SignalLamp::frames() {
  frame(1, [this] { tapToFrame("ha", 2); });
  frame(2, [this] { tapToFrame("ha1", 3); });
  frame(3, [this] { tapToFrame("ha2", 4); });
  frame(10, [this] {
    blocker(false);
    for (const char* wrong : {"t1", "t2", "t3"}) tapToFrame(wrong, 11);
    onTap("t4", [this] {
      setFlag("open24");
      showView("bg1");
    });
  });
  frame(11, [this] { stepTo(400, 12); });
  frame(20, [this] {
    blocker(false);
    stepTo(400, 1);
  });
}

}  // namespace levels::l6
