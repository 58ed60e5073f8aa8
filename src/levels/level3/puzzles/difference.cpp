// The difference picture of "zoom26": ten spots, each found by a tap (opacity 1); the tenth
// sets open25 and shows "zoom25", where the key waits.
#include "engine/object_clip.h"
#include "levels/level3/library.h"
#include "levels/level3/puzzles/puzzles.h"

namespace levels::l3 {

namespace {

constexpr int kSpots = 10;

class Difference : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    // The spots take presses without a hand cursor, which would give the differences away.
    frame(1, [this] {
      for (int k = 1; k <= kSpots; ++k)
        onTap("a" + std::to_string(k), [this, k] { found(k); }, stage::Ev::PointerDown, false);
    });
  }

 private:
  void found(int k) {
    if (auto* s = child("a", k)) s->setAlpha(1);
    for (int i = 1; i <= kSpots; ++i) {
      auto* s = child("a", i);
      if (!s || s->alpha() != 1) return;
    }
    setFlag("open25");
    showView("zoom25");
  }
};

}  // namespace

void addDifference(stage::Classes& c) { c.add<Difference>("pic1_434", kLib); }

}  // namespace levels::l3
