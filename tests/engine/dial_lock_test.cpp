#include "fixture.h"

#include "engine/toolkit/classes.h"
#include "engine/toolkit/dial_lock.h"

namespace enginetest {

// The lock of "zoom6": three dials of four symbols, its answer written once; solved, it opens
// "open9" and shows "zoom7", whose display shows the solved code from the same answer.
const engine::DialSpec kSpec{.answer = {2, 3, 1}, .gate = "open3", .solvedFlag = "open9"};

struct Dials : Tiny {
  explicit Dials(engine::DialSpec spec = kSpec) { lock(spec); }
  void lock(const engine::DialSpec& spec) {
    engine::registerRows(rt.classes(), "tiny",
                         {{"lock", engine::make<engine::DialLock>(
                                       spec, engine::Effects{engine::set("open9"), engine::view("zoom7")})}});
    cfg.views = {{.label = "zoom7", .hook = [spec](engine::RoomBase& r) {
                    if (r.flag("open9")) engine::showCode(r.findAs<stage::Container>("code"), spec);
                  }}};
    renew();
    room->setFlag("open3");
  }
  engine::DialLock* theLock() { return dynamic_cast<engine::DialLock*>(at("lock")); }
  std::vector<int> dials(const char* where) {
    std::vector<int> v;
    for (int k = 1; k <= 3; ++k) v.push_back(frameOf(std::string(where) + ".g" + std::to_string(k)));
    return v;
  }
  void turn(int dial, int times = 1) {
    for (int i = 0; i < times; ++i) press("lock.g" + std::to_string(dial));
  }
};

TEST_F(Dials, DialsAnswerOnlyOnceArmedAndWrapAfterTheirLastSymbol) {
  go("zoom6");
  ASSERT_NE(theLock(), nullptr);
  EXPECT_EQ(dials("lock"), (std::vector<int>{1, 1, 1}));
  wait(80);  // armed 100 ms after the lock was made, 10 ms of which the view took
  turn(1);
  EXPECT_EQ(dials("lock"), (std::vector<int>{1, 1, 1}));
  wait(10);
  EXPECT_TRUE(at("lock.g1")->buttonMode);
  turn(2, 5);  // 2 3 4 1 2
  EXPECT_EQ(dials("lock"), (std::vector<int>{1, 2, 1}));
}

TEST_F(Dials, TheAnswerSolvesTheLockOnceAndItsEffectFollows300msLater) {
  go("zoom6");
  wait(100);
  turn(1);
  turn(2, 2);
  ASSERT_TRUE(theLock()->atAnswer());
  EXPECT_TRUE(theLock()->solved());
  EXPECT_EQ(shell->ads, 1);  // at once
  EXPECT_FALSE(at("lock.g1")->buttonMode);
  turn(3);  // disarmed
  EXPECT_EQ(dials("lock"), (std::vector<int>{2, 3, 1}));
  wait(299);
  EXPECT_FALSE(room->flag("open9"));
  wait(1);
  EXPECT_TRUE(room->flag("open9"));
  EXPECT_EQ(view(), "zoom7");
  EXPECT_EQ(dials("code"), kSpec.answer);
  EXPECT_EQ(shell->ads, 1);
}

// At the answer without the gate the lock stays open to taps; once its solved flag holds it is
// never armed again.
TEST_F(Dials, TheGateAndTheSolvedFlagHoldTheLock) {
  room->setFlag("open3", false);
  go("zoom6");
  wait(100);
  turn(1);
  turn(2, 2);
  EXPECT_TRUE(theLock()->atAnswer());
  EXPECT_FALSE(theLock()->solved());
  EXPECT_EQ(shell->ads, 0);
  turn(3);
  EXPECT_EQ(dials("lock"), (std::vector<int>{2, 3, 2}));
  room->setFlag("open9");
  go("zoom6");
  wait(100);
  EXPECT_FALSE(at("lock.g1")->buttonMode);
  turn(1);
  EXPECT_EQ(dials("lock"), (std::vector<int>{1, 1, 1}));
  go("zoom7");
  EXPECT_EQ(dials("code"), kSpec.answer);
}

// A lock's own dial prefix, last symbol, wrap and delays.
struct OtherDials : Dials {
  OtherDials()
      : Dials({.answer = {3, 3, 3}, .last = 3, .wrapTo = 2, .startDelay = 0, .effectDelay = 50}) {}
};

TEST_F(OtherDials, ALockFollowsItsSpec) {
  go("zoom6");
  turn(1, 3);  // 2 3 2
  EXPECT_EQ(dials("lock"), (std::vector<int>{2, 1, 1}));
  turn(1);
  turn(2, 2);
  turn(3, 2);
  EXPECT_TRUE(theLock()->solved());  // no gate
  wait(50);
  EXPECT_TRUE(room->flag("open9"));
}

}  // namespace enginetest
