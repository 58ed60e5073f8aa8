// The dial lock of the green box: its answer, written once here, opens the box and is what the
// box and item 21's icon show once it is solved.
#include "levels/level4/puzzles/puzzles.h"

namespace levels::l4 {

namespace {

// Its dials show frame 1 only before their first tap: after frame 4 comes frame 2. The code
// counts only once "zoom27" has shown it (pan7).
const engine::DialSpec kLock{.answer = {4, 2, 3}, .last = 4, .wrapTo = 2, .gate = "pan7"};

}  // namespace

// Solved: pan1, and the green box opens on item 20 and the code.
GreenBoxLock::GreenBoxLock()
    : DialLock(kLock, {engine::set("pan1"), engine::go("panel9.greenbox", 3)}) {}

void GreenBox::frames() {
  frame(1, [this] { tapToFrame("zx", 2); });
  iconFollows(21, {3});
  frame(3, [this] {
    offer("thing20");
    if (flag("pan1")) engine::showCode(this, kLock);
  });
}

void GreenBoxIcon::frames() {
  frame(3, [this] {
    hideIfTaken("thing20");
    if (flag("pan1")) engine::showCode(this, kLock);
  });
}

}  // namespace levels::l4
