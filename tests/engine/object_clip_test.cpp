#include "fixture.h"

#include "engine/toolkit/object_clip.h"

namespace enginetest {

namespace {

// A clip with a blocked animation on frames 2 to 5 and a tap area that starts it, and a plain
// run from frame 6 to 7 whose last frame has no script of the clip's.
struct Runner : engine::ObjectClip {
  int taps = 0;
  std::vector<engine::Run> runs() const override {
    return {{.from = 2, .to = 5, .ms = 300, .blocked = engine::Blocked}, {.from = 6, .to = 7, .ms = 100}};
  }
  void frames() override {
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

// A panel content whose frames 2 and 3 the icon of item 4 follows; frame 3's own script sees
// the icon already there.
struct Content : engine::ObjectClip {
  int iconAtScript = 0;
  void frames() override {
    iconFollows(4, {2, 3});
    frame(3, [this] { iconAtScript = dynamic_cast<stage::Clip*>(room()->icon(4))->currentFrame(); });
  }
};

}  // namespace

struct ObjectClips : Tiny {
  ObjectClips() {
    rt.classes().add<Runner>("runner", "tiny");
    rt.classes().add<Content>("lamp", "tiny");
  }
  std::shared_ptr<Runner> placeRunner() {
    auto r = std::dynamic_pointer_cast<Runner>(rt.create("runner"));
    room->addChild(r);
    wait(0);
    return r;
  }
};

TEST_F(ObjectClips, ABlockedRunStepsFrameByFrameBehindTheBlockerToItsEnd) {
  auto runner = placeRunner();
  for (int i = 0; i < 3; ++i) runner->rewire();  // wiring again adds nothing
  stage::hide(at("stop_mc"));
  tap(runner->child("go"));
  EXPECT_EQ(runner->taps, 1);
  EXPECT_EQ(runner->currentFrame(), 2);
  EXPECT_TRUE(shown("stop_mc"));
  struct Step {
    stage::Ms wait;
    int frame;
  } steps[] = {{299, 2}, {1, 3}, {300, 4}, {300, 5}};
  for (auto& s : steps) {
    wait(s.wait);
    EXPECT_EQ(runner->currentFrame(), s.frame) << "after " << rt.sched().now();
  }
  EXPECT_FALSE(shown("stop_mc"));
  EXPECT_TRUE(room->flag("done1"));
  wait(2000);
  EXPECT_EQ(runner->currentFrame(), 5);  // the last frame stops
}

// A run that is not blocked leaves the blocker alone; its last frame stops with no script.
TEST_F(ObjectClips, APlainRunLeavesTheBlockerAloneAndStopsOnItsLastFrame) {
  auto runner = placeRunner();
  runner->gotoAndStop(6);
  EXPECT_FALSE(shown("stop_mc"));
  wait(100);
  EXPECT_EQ(runner->currentFrame(), 7);
  wait(1000);
  EXPECT_EQ(runner->currentFrame(), 7);
  EXPECT_FALSE(room->flag("done1"));
}

TEST_F(ObjectClips, EveryFrameStopsAndTheIconFollowsItsFrames) {
  give(4);
  go("zoom4");
  auto* content = dynamic_cast<Content*>(at("lamp"));
  ASSERT_NE(content, nullptr);
  auto* ic = dynamic_cast<stage::Clip*>(icon(4));
  struct Case {
    int frame, icon;
  } cases[] = {{2, 2}, {3, 3}, {4, 3}, {1, 3}, {2, 2}};
  for (auto& c : cases) {
    content->gotoAndPlay(c.frame);
    wait(200);
    EXPECT_EQ(content->currentFrame(), c.frame);
    EXPECT_EQ(ic->currentFrame(), c.icon) << c.frame;
  }
  EXPECT_EQ(content->iconAtScript, 3);
}

}  // namespace enginetest
