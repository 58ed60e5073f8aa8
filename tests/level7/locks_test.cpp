// The lock clip's two inner locks: their answers and the clue, either order of opening, the
// release of item 2 by the second, item 6, and the restore from the flags.
#include <array>
#include <vector>

#include "fixture.h"

namespace level7test {

namespace {

// Dial k of the lock clip at `lock` turned to frame f (from frame 1, one tap a frame).
struct Dials {
  Level7& t;
  std::string lock;
  void set(int k, int f) {
    const std::string d = lock + ".s" + std::to_string(k);
    while (t.frameOf(d) != f) t.press(d);
  }
  void openLock1() { set(1, 6), set(2, 5), t.press(lock + ".ni1"); }
  void openLock2() { set(3, 4), set(4, 5), set(5, 6), t.press(lock + ".ni2"); }
};

constexpr stage::Ms kAnimation = 1000;  // frames 2 to 20 at the frame rate

}  // namespace

TEST_F(Level7, TheLocksOpenInEitherOrderAndTheSecondReleasesItem2) {
  for (bool lock1First : {true, false}) {
    renew();
    give(2);
    clueRead();
    room->setFlag("use3");
    go("zoom12");
    ASSERT_EQ(frameOf("firpuz"), 2);
    Dials d{*this, "firpuz"};
    const char* firstFlag = lock1First ? "open9" : "open10";
    lock1First ? d.openLock1() : d.openLock2();
    EXPECT_TRUE(room->flag(firstFlag));
    EXPECT_TRUE(shown("panel_stop_mc")) << "the opening animation runs behind the blocker";
    wait(kAnimation);
    EXPECT_FALSE(shown("panel_stop_mc"));
    EXPECT_EQ(frameOf(lock1First ? "firpuz.ni1" : "firpuz.ni2"), 20);
    EXPECT_EQ(frameOf(lock1First ? "firpuz.lk1" : "firpuz.lk2"), 2);
    EXPECT_TRUE(room->holds(2));
    EXPECT_EQ(frameOf("firpuz"), 2);
    lock1First ? d.openLock2() : d.openLock1();
    EXPECT_FALSE(room->holds(2));
    EXPECT_TRUE(room->flag("fr5"));
    wait(kAnimation);
    EXPECT_EQ(frameOf("firpuz"), 3);
    ASSERT_TRUE(shown("firpuz.thing6"));
    press("firpuz.thing6");
    EXPECT_TRUE(room->holds(6));
  }
}

// The dials set otherwise, or the clue not read: a press on the button does nothing.
TEST_F(Level7, ALockOpensOnlyOnItsAnswerOnceTheClueIsRead) {
  struct Case {
    bool clue;
    std::vector<int> dials;  // s1, s2 frames
    bool opens;
  } cases[] = {{true, {6, 5}, true}, {false, {6, 5}, false}, {true, {5, 6}, false},
               {true, {6, 1}, false}, {true, {1, 1}, false}};
  for (const auto& c : cases) {
    renew();
    if (c.clue) clueRead();
    room->setFlag("use3");
    go("zoom12");
    Dials d{*this, "firpuz"};
    d.set(1, c.dials[0]);
    d.set(2, c.dials[1]);
    press("firpuz.ni1");
    EXPECT_EQ(room->flag("open9"), c.opens) << c.clue << c.dials[0] << c.dials[1];
    EXPECT_EQ(frameOf("firpuz.ni1") > 1, c.opens);
  }
}

// A dial turns one frame on per tap, 6 going back to 1; an open lock's dials and button answer no
// more.
TEST_F(Level7, DialsWrapAndAnOpenLockIgnoresTaps) {
  clueRead();
  room->setFlag("use3");
  go("zoom12");
  for (int f : {2, 3, 4, 5, 6, 1}) {
    press("firpuz.s1");
    EXPECT_EQ(frameOf("firpuz.s1"), f);
  }
  Dials{*this, "firpuz"}.openLock1();
  wait(kAnimation);
  press("firpuz.s1");
  press("firpuz.ni1");
  EXPECT_EQ(frameOf("firpuz.s1"), 6);
  EXPECT_EQ(frameOf("firpuz.ni1"), 20);
  EXPECT_FALSE(shown("panel_stop_mc"));
  press("firpuz.s3");
  EXPECT_EQ(frameOf("firpuz.s3"), 2) << "lock 2 still turns";
}

// Entry restores: each open lock shows its answer, light and open button; with both open the
// clip goes on to frame 3 at once, with no animation and no blocker.
TEST_F(Level7, ALockClipRestoresItsLocksFromTheFlags) {
  flags({"use3", "open10"});
  go("zoom12");
  EXPECT_EQ(frameOf("firpuz"), 2);
  EXPECT_EQ(frameOf("firpuz.ni2"), 20);
  EXPECT_EQ(frameOf("firpuz.lk2"), 2);
  EXPECT_EQ(frameOf("firpuz.lk1"), 1);
  for (auto [k, f] : std::array<std::pair<int, int>, 3>{{{3, 4}, {4, 5}, {5, 6}}})
    EXPECT_EQ(frameOf("firpuz.s" + std::to_string(k)), f) << k;
  press("firpuz.s4");
  EXPECT_EQ(frameOf("firpuz.s4"), 5);
  room->setFlag("open9");
  go("zoom12");
  EXPECT_EQ(frameOf("firpuz"), 3);
  EXPECT_FALSE(shown("panel_stop_mc"));
}

// The locks opened on "zoom11" (place3): the opening animations find no firpuz on the view
// shown and skip its lights and its frame; "zoom12" then shows both from the flags.
TEST_F(Level7, LocksOpenedWithoutFirpuzOnTheViewLightItAtTheNextEntry) {
  give(2);
  clueRead();
  room->setFlag("use3");
  go("zoom11");
  ASSERT_EQ(frameOf("place3"), 2);
  Dials d{*this, "place3"};
  d.openLock1();
  wait(kAnimation);
  d.openLock2();
  wait(kAnimation);
  EXPECT_FALSE(room->holds(2));
  EXPECT_EQ(frameOf("place3"), 2);
  EXPECT_EQ(frameOf("place3.lk1"), 1);
  EXPECT_FALSE(shown("panel_stop_mc"));
  go("zoom12");
  EXPECT_EQ(frameOf("firpuz"), 3);
}

}  // namespace level7test
