#include "levels/level3/puzzles/puzzles.h"

namespace levels::l3 {

namespace {
constexpr int kSpots = 10;
}

// The spots take presses without a hand cursor, which would give the differences away.
void Difference::frames() {
  frame(1, [this] {
    for (int k = 1; k <= kSpots; ++k)
      onTap("a" + std::to_string(k), [this, k] { found(k); }, stage::Ev::PointerDown, false);
  });
}

void Difference::found(int k) {
  if (auto* s = child("a", k)) s->setAlpha(1);
  for (int i = 1; i <= kSpots; ++i) {
    auto* s = child("a", i);
    if (!s || s->alpha() != 1) return;
  }
  setFlag("open25");
  showView("zoom25");
}

}  // namespace levels::l3
