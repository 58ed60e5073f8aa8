// The puzzle paper of "zoom5", the key box of "zoom6", the six drawers and the red box.
#include <array>

#include "engine/object_clip.h"
#include "levels/level3/clips/clips.h"
#include "levels/level3/library.h"

namespace levels::l3 {

namespace {

// Holds the lock of the paper; frame 2, once the lock is solved, offers item 4 and shows the
// solved code on the display puzpaper2.
class PuzzlePaper : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(2, [this] {
      offer("thing4");
      if (flag("open4")) {
        constexpr std::array<int, 6> code{3, 1, 5, 1, 2, 3};
        for (int k = 1; k <= 6; ++k)
          sendTo("puzpaper2.g" + std::to_string(k), code[static_cast<std::size_t>(k - 1)]);
      }
      iconFrame(10, 24);
    });
  }
};

// The key box: item 4 opens it in two steps, then it offers the key, item 5.
class KeyBox : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    steps(2, 3, 400);
    frame(4, [this] { offer("thing5"); });
  }
};

// A drawer opened by the key: two timed steps under the blocker, then it hands its item over.
struct DrawerSpec {
  const char* symbol;
  int item;
  stage::Ms first, second;
};

class Drawer : public engine::ObjectClip {
 public:
  explicit Drawer(DrawerSpec s) : s_(s) {}

 protected:
  void frames() override {
    stopEveryFrame();
    frame(2, [this] {
      blocker(true);
      stepTo(s_.first, 3);
    });
    frame(3, [this] {
      step(s_.second, [](engine::RoomClip& c) {
        auto& d = static_cast<Drawer&>(c);
        d.handOver(d.s_.item);
        d.gotoAndStop(4);
      });
    });
    frame(4, [this] { blocker(false); });
  }

 private:
  DrawerSpec s_;
};

constexpr std::array<DrawerSpec, 6> kDrawers{{{"_55_391", 6, 600, 600},
                                              {"_1_379", 11, 400, 600},
                                              {"_3_385", 7, 400, 600},
                                              {"_5_388", 8, 400, 600},
                                              {"_2_382", 9, 400, 600},
                                              {"_6_394", 10, 400, 600}}};

// The red box of "zoom20": its button shows the lock's view; open, it offers items 19 and 20.
class RedBox : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(1, [this] { tapToView("za2", "zoom21"); });
    frame(2, [this] {
      if (flag("open10")) sendTo("zz1", 2);
      offer("thing19");
      offer("thing20");
    });
  }
};

}  // namespace

void addContainers(stage::Classes& c) {
  c.add<PuzzlePaper>("fd_429", kLib);
  c.add<KeyBox>("blckbox_368", kLib);
  for (const auto& d : kDrawers)
    c.addFactory(d.symbol, kLib, [d] { return std::make_shared<Drawer>(d); });
  c.add<RedBox>("bnm_415", kLib);
}

}  // namespace levels::l3
