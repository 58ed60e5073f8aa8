// The signal lamp of "zoom15": three readying taps, the 2.4 s signal behind the blocker, four
// answers, the 4 s failure and unlimited tries.
#include "fixture.h"

namespace level6test {

struct Level6Lamp : Level6 {
  Level6Lamp() { go("zoom15"); }
  int frame() const { return frameOf("lamp"); }
  bool blocked() const { return shown("stop_mc"); }
  void toQuestion() {
    tap("lamp.ha");
    tap("lamp.ha1");
    tap("lamp.ha2");
    wait(2400);
  }
};

TEST_F(Level6Lamp, ThreeTapsInTurnStartTheSignalWhichAsksAfter2400Ms) {
  EXPECT_EQ(frame(), 1);
  tap("lamp.ha");
  EXPECT_EQ(frame(), 2);
  tap("lamp.ha1");
  EXPECT_EQ(frame(), 3);
  EXPECT_FALSE(blocked());
  tap("lamp.ha2");
  // Frames 4 to 9, 400 ms each, behind the blocker.
  for (int f = 4; f <= 9; ++f) {
    EXPECT_EQ(frame(), f);
    EXPECT_TRUE(blocked()) << f;
    wait(399);
    EXPECT_EQ(frame(), f);
    wait(1);
  }
  EXPECT_EQ(frame(), 10);
  EXPECT_FALSE(blocked());
  for (const char* answer : {"lamp.t1", "lamp.t2", "lamp.t3", "lamp.t4"})
    EXPECT_NE(at(answer), nullptr);
}

TEST_F(Level6Lamp, TheFourthAnswerSolvesItAndReturnsToTheRoomView) {
  const int ads = shell->ads;
  toQuestion();
  tap("lamp.t4");
  EXPECT_TRUE(room->flag("open24"));
  EXPECT_EQ(view(), "bg1");
  EXPECT_EQ(shell->ads, ads);  // no advert
}

// Each wrong answer: frame 11 with the blocker off for 400 ms, then the blocker through frames
// 12 to 19, off again on frame 20, and frame 1 4 s after the tap; then the lamp is ready for
// another try, which the fourth answer solves.
TEST_F(Level6Lamp, AWrongAnswerPlaysTheFailureAndPutsTheLampBackForAnotherTry) {
  for (const char* wrong : {"lamp.t1", "lamp.t2", "lamp.t3"}) {
    SCOPED_TRACE(wrong);
    toQuestion();
    tap(wrong);
    EXPECT_EQ(frame(), 11);
    EXPECT_FALSE(blocked());
    wait(400);
    EXPECT_EQ(frame(), 12);
    EXPECT_TRUE(blocked());
    wait(3199);
    EXPECT_EQ(frame(), 19);
    EXPECT_TRUE(blocked());
    wait(1);
    EXPECT_EQ(frame(), 20);
    EXPECT_FALSE(blocked());
    wait(400);
    EXPECT_EQ(frame(), 1);
    EXPECT_FALSE(room->flag("open24"));
  }
  toQuestion();
  tap("lamp.t4");
  EXPECT_TRUE(room->flag("open24"));
}

// Left on the question, or on frame 11 with its failure pending, the lamp starts over on the
// next visit; the step left behind changes nothing.
TEST_F(Level6Lamp, LeftAndEnteredAgainItStartsOverAtFrame1) {
  for (bool failing : {false, true}) {
    SCOPED_TRACE(failing);
    toQuestion();
    if (failing) tap("lamp.t1");
    tap("back_btn");
    wait(4000);
    EXPECT_FALSE(shown("stop_mc"));
    go("zoom15");
    EXPECT_EQ(frame(), 1);
  }
}

}  // namespace level6test
