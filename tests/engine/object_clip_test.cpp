#include "fixture.h"

#include "engine/object_clip.h"

namespace enginetest {

// A clip with an animation behind the blocker on frames 2 to 5 and a tap area that starts it.
struct Runner : engine::ObjectClip {
  int taps = 0;
  void frames() override {
    blockedRun(2, 5, 300);
    frame(5, [this] {
      blocker(false);
      setFlag("done1");
    });
    rewire();
  }
  void rewire() {
    onTap("go", [this] {
      ++taps;
      gotoAndStop(2);
    });
  }
};

struct ObjectClips : Level3 {
  std::shared_ptr<Runner> runner;
  ObjectClips() {
    auto lib = stage::Library::parse(R"({"symbols": {
        "runner": {"frames": 5, "children": [{"symbol": "go", "name": "go", "x": 600, "y": 300}]},
        "go": {"rect": [0, 0, 40, 40]}}})", "t", "t.json");
    rt.classes().add<Runner>("runner", "t");
    runner = std::dynamic_pointer_cast<Runner>(rt.create(lib, "runner"));
    room->addChild(runner);
    wait(0);
  }
  void tapGo() {
    rt.input().pointerDown({620, 320});
    rt.input().pointerUp({620, 320});
    rt.sched().flush();
  }
};

TEST_F(ObjectClips, ABlockedRunStepsFrameByFrameBehindTheBlockerToItsEnd) {
  for (int i = 0; i < 3; ++i) runner->rewire();  // wiring again adds nothing
  stage::hide(room->child("stop_mc"));
  tapGo();
  EXPECT_EQ(runner->taps, 1);
  EXPECT_EQ(runner->currentFrame(), 2);
  EXPECT_TRUE(room->child("stop_mc")->visible());
  struct Step {
    stage::Ms wait;
    int frame;
  } steps[] = {{299, 2}, {1, 3}, {300, 4}, {300, 5}};
  for (auto& s : steps) {
    wait(s.wait);
    EXPECT_EQ(runner->currentFrame(), s.frame) << "after " << rt.sched().now();
  }
  EXPECT_FALSE(room->child("stop_mc")->visible());
  EXPECT_TRUE(room->flag("done1"));
  wait(2000);
  EXPECT_EQ(runner->currentFrame(), 5);  // the last frame stops
}

}  // namespace enginetest
