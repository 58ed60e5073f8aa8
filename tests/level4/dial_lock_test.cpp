/*
 * Drives dial locks by taps in two settings: level 4's lock in panel 9 and a bare three-dial lock
 * in a room parsed from JSON. A tap steps one dial, the tap that completes the answer solves the
 * lock, and its effect follows 300 ms later. The lock must first be left 100 ms to arm, so the
 * tests wait before they turn anything.
 */
#include "engine/toolkit/dial_lock.h"
#include "fixture.h"

namespace level4test {

struct Puz1 : Level4 {
  stage::Clip* dial(int k) { return clip("panel9.greenbox.puz.g" + std::to_string(k)); }
  void turn(int k, int times) {
    for (int i = 0; i < times; ++i) press(dial(k));
  }
  void open() {
    clip("panel9.greenbox")->gotoAndStop(2);
    wait(100);
  }
};

TEST_F(Puz1, DialsShowFrameOneOnlyBeforeTheirFirstTap) {
  open();
  // Past frame 4 a dial wraps to 2, so the fourth tap shows 2 and frame 1 never returns.
  const int after[] = {1, 2, 3, 4, 2, 3, 4, 2};  // frame after 0, 1, 2 ... taps
  for (int taps = 0; taps < 8; ++taps) {
    EXPECT_EQ(dial(1)->currentFrame(), after[taps]) << taps;
    press(dial(1));
  }
}

TEST_F(Puz1, TapsBeforeTheLockIsArmedDoNothing) {
  clip("panel9.greenbox")->gotoAndStop(2);
  wait(99);
  press(dial(1));
  EXPECT_EQ(dial(1)->currentFrame(), 1);
  wait(1);
  press(dial(1));
  EXPECT_EQ(dial(1)->currentFrame(), 2);
}

// The answer counts only with the clue seen (pan7), and then only at a tap that ends on it.
TEST_F(Puz1, TheAnswerOpensTheBoxOnlyOnceTheClueWasSeen) {
  open();
  // From frame 1, these taps leave the dials on 4, 2, 3, which is the answer.
  turn(1, 3);
  turn(2, 1);
  turn(3, 2);
  EXPECT_EQ(shell->ads, 0);
  room->setFlag("pan7");
  turn(3, 2);  // 3 -> 4 -> 2: off the answer
  EXPECT_EQ(shell->ads, 0);
  turn(3, 1);  // back on 3
  EXPECT_EQ(shell->ads, 1);
  EXPECT_FALSE(room->flag("pan1"));
  turn(1, 1);  // a solved lock takes no taps
  EXPECT_EQ(dial(1)->currentFrame(), 4);
  // 299 ms and then 1 more pin the delay between the solving tap and its effect at exactly 300.
  wait(299);
  EXPECT_FALSE(room->flag("pan1"));
  wait(1);
  EXPECT_TRUE(room->flag("pan1"));
  EXPECT_EQ(frameOf("panel9.greenbox"), 3);
  EXPECT_EQ(frameOf("storagedevice.stobj21"), 3);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(frameOf("panel9.greenbox.g" + std::to_string(k)), (std::array{4, 2, 3})[k - 1]);
    EXPECT_EQ(frameOf("storagedevice.stobj21.g" + std::to_string(k)), (std::array{4, 2, 3})[k - 1]);
  }
  EXPECT_EQ(shell->ads, 1);
}

// The same mechanism with another wrap, no gate and its own effect, as other rooms' locks use
// it; whether the effect runs after the lock left its view is the room's rule.
struct ThreeDials : engine::DialLock {
  ThreeDials() : DialLock(spec(), {engine::set("open4")}) {}
  // Static because the base constructor needs the spec before this object's own part exists.
  static engine::DialSpec spec() {
    engine::DialSpec s;
    s.prefix = "s";
    s.answer = {3, 2, 1};
    s.last = 3;
    s.wrapTo = 1;
    return s;
  }
};

TEST_F(Level4, AnotherLockWrapsToItsFirstFrameAndRunsItsEffectByTheRoomsRule) {
  // The lock spans only frame 1, so showing zoom1 leaves its view.
  auto lib = stage::Library::parse(R"({"symbols": {
      "lockroom": {"frames": 2, "labels": {"bg1": 1, "zoom1": 2},
                   "children": [{"symbol": "lock", "name": "lock", "span": [1, 1]}]},
      "lock": {"children": [{"symbol": "dial", "name": "s1"}, {"symbol": "dial", "name": "s2"},
                            {"symbol": "dial", "name": "s3"}]},
      "dial": {"frames": 3, "stops": [1, 2, 3], "rects": [{"x": 0, "y": 0, "w": 9, "h": 9}]}}})",
                                   "t", "t.json");
  rt.classes().add<ThreeDials>("lock", "t");
  struct Case {
    bool outlive, leave, acts;
  } cases[] = {{true, true, true}, {false, true, false}, {false, false, true}};
  for (auto& c : cases) {
    engine::RoomConfig cfg;
    cfg.afterLeave = c.outlive ? engine::AfterLeave::Acts : engine::AfterLeave::Nothing;
    // Registered anew for each case so the room gets that case's rule; cfg is copied because it
    // ends with the pass.
    rt.classes().addFactory("lockroom", "t", [cfg] { return std::make_shared<engine::Room>(cfg); });
    auto r = std::dynamic_pointer_cast<engine::Room>(rt.create(lib, "lockroom"));
    rt.stage().addChild(r);
    wait(100);
    auto* lock = r->childAs<ThreeDials>("lock");
    ASSERT_NE(lock, nullptr);
    auto* s3 = lock->dial(3);
    // A full turn brings s3 back to 1, already its answer; dial 1 then needs two taps to reach 3
    // and dial 2 one to reach 2.
    const int wraps[] = {2, 3, 1};
    for (int f : wraps) {
      press(s3);
      EXPECT_EQ(s3->currentFrame(), f);
    }
    press(lock->dial(1));
    press(lock->dial(1));
    EXPECT_FALSE(lock->solved());
    press(lock->dial(2));
    EXPECT_TRUE(lock->solved());
    // Leaving comes before the 300 ms are up, so the effect is still pending; the third case stays
    // and must act even under Nothing.
    if (c.leave) r->showView("zoom1");
    wait(300);
    EXPECT_EQ(r->flag("open4"), c.acts) << c.outlive << c.leave;
    rt.stage().removeChild(*r);
  }
}

}  // namespace level4test
