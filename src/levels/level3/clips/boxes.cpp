// The key holders of "zoom25" and the room view, the box of "zoom28" with its code display,
// and the two-sided card.
#include <array>

#include "engine/object_clip.h"
#include "levels/level3/clips/clips.h"
#include "levels/level3/library.h"

namespace levels::l3 {

namespace {

// Frame 2 offers the key, item 24; the close-up's holder also brings the back button back.
class KeyHolder : public engine::ObjectClip {
 public:
  explicit KeyHolder(bool closeUp) : closeUp_(closeUp) {}

 protected:
  void frames() override {
    stopEveryFrame();
    frame(2, [this] {
      offer("thing24");
      if (closeUp_) backButton(true);
    });
  }

 private:
  bool closeUp_;
};

// The box: the key opens it on item 25 (frame 2, or 3 once taken); the inner lock's success
// shows item 26 and the solved code on the display `puzzle` (frame 4).
class Box : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(2, [this] {
      offer("thing25");
      if (flag("th25")) gotoAndStop(3);
    });
    frame(4, [this] {
      setFlag("ta3");
      offer("thing26");
      if (flag("open26")) {
        constexpr std::array<int, 4> code{6, 2, 1, 10};
        for (int k = 1; k <= 4; ++k)
          sendTo("puzzle.g" + std::to_string(k), code[static_cast<std::size_t>(k - 1)]);
      }
    });
  }
};

// Two faces, turned by zs2 and back by zs3.
class TwoSidedCard : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(1, [this] { tapToFrame("zs2", 2); });
    frame(2, [this] { tapToFrame("zs3", 1); });
  }
};

}  // namespace

void addBoxes(stage::Classes& c) {
  c.addFactory("key_570", kLib, [] { return std::make_shared<KeyHolder>(true); });
  c.addFactory("fghj_431", kLib, [] { return std::make_shared<KeyHolder>(false); });
  c.add<Box>("Symbol1copy5_470", kLib);
  c.add<TwoSidedCard>("hhh_659", kLib);
}

}  // namespace levels::l3
