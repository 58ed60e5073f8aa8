/*
 * Checks the order in which timers run and how tweens use them. The tests move the scheduler's
 * clock themselves with runUntil and runFor, so the expected times are exact. Callbacks add and
 * cancel timers while the scheduler is running, which is where order matters most. The tween tests
 * use a World and its runtime's scheduler, and watch a box's properties together with the
 * completion callbacks.
 */
#include <gtest/gtest.h>

#include "fixture.h"

using namespace stage;

namespace {

TEST(Scheduler, RunsInDueThenCreationOrderAndZeroAfterTheCurrentCallback) {
  Scheduler s;
  std::vector<std::string> order;
  s.after(20, [&] { order.push_back("b20"); });
  s.after(10, [&] {
    order.push_back("a10");
    // Due at time 10 like d10, but created later, so it runs after d10 and not in the middle of
    // this callback.
    s.after(0, [&] { order.push_back("zero"); });
    order.push_back("a10 end");
  });
  s.after(20, [&] { order.push_back("c20"); });
  s.after(10, [&] { order.push_back("d10"); });
  s.runUntil(25);
  EXPECT_EQ(order, (std::vector<std::string>{"a10", "a10 end", "d10", "zero", "b20", "c20"}));
  EXPECT_EQ(s.now(), 25);
}

TEST(Scheduler, IdsAreNeverReusedAndCancelIgnoresDeadIds) {
  Scheduler s;
  TimerId a = s.after(5, [] {});
  TimerId b = s.every(5, [] {});
  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);
  // Both ran at 5. The single timer is finished and its id is dead, while the repeating one is
  // still alive and can be cancelled.
  s.runFor(6);  // a finished
  EXPECT_FALSE(s.cancel(a));
  EXPECT_TRUE(s.cancel(b));
  EXPECT_FALSE(s.cancel(b));
  EXPECT_FALSE(s.cancel(0));
  EXPECT_FALSE(s.cancel(987654));
  TimerId c = s.after(1, [] {});
  EXPECT_GT(c, b);
}

TEST(Scheduler, RepeatingTimersAreDriftFreeAndCanCancelThemselves) {
  Scheduler s;
  std::vector<Ms> at;
  TimerId id = 0;
  // The callback holds id by reference, because the value is known only after every has returned.
  id = s.every(1000, [&] {
    at.push_back(s.now());
    if (at.size() == 3) s.cancel(id);
  });
  // Long enough for ten runs, so a cancel from inside the callback that did not work would show.
  s.runFor(10000);
  EXPECT_EQ(at, (std::vector<Ms>{1000, 2000, 3000}));
}

TEST(Scheduler, CallbacksThatCancelTimersStopThemEvenWhenDueAtTheSameTime) {
  Scheduler s;
  std::vector<std::string> ran;
  TimerId later = 0, rep = 0, self = 0;
  bool selfCancel = true;
  s.after(10, [&] {
    ran.push_back("first");
    // first was created before the other two, so at time 10 it runs ahead of them and can stop
    // both. rep has already run once, at 5.
    EXPECT_TRUE(s.cancel(later));  // due at this very time, after this one
    EXPECT_TRUE(s.cancel(rep));
  });
  later = s.after(10, [&] { ran.push_back("later"); });
  rep = s.every(5, [&] { ran.push_back("rep"); });
  self = s.after(20, [&] { selfCancel = s.cancel(self); });  // finished once it starts
  s.runFor(100);
  EXPECT_EQ(ran, (std::vector<std::string>{"rep", "first"}));
  EXPECT_FALSE(selfCancel);
}

TEST(Scheduler, FrameTicksComeAfterTimersDueAtTheSameTime) {
  Scheduler s;
  std::vector<std::string> order;
  // Set before the timer and due at the same time, so creation order alone would put the tick
  // first.
  s.setTicker(40, [&] { order.push_back("tick"); });
  s.after(40, [&] { order.push_back("timer"); });
  s.runFor(40);
  EXPECT_EQ(order, (std::vector<std::string>{"timer", "tick"}));
}

TEST(Tweens, EndExactlyOnTargetAndATakeoverSilencesTheOldCompletion) {
  stagetest::World w{R"({"symbols": {"box": {"rect": [0, 0, 10, 10]}}})"};
  auto box = w.make("box");
  int firstDone = 0, secondDone = 0;
  // The first tween drives x and alpha, from 0 to 700. The one below takes x from it at 350, and
  // the last one takes x again at 700, long before the second would end at 1350.
  w.rt.tweens().to(box, {.x = 594.15, .alpha = 0}, 700, Ease::QuadOut, [&] { ++firstDone; });
  w.rt.sched().runFor(350);
  EXPECT_GT(box->x(), 0);
  EXPECT_LT(box->x(), 594.15);
  // Take over x only: the first tween keeps alpha and still completes.
  w.rt.tweens().to(box, {.x = -428.6}, 1000, Ease::Linear, [&] { ++secondDone; });
  w.rt.sched().runFor(350);
  EXPECT_EQ(box->alpha(), 0);
  EXPECT_EQ(firstDone, 1);
  // Take over everything the second one drives: its completion never fires.
  w.rt.tweens().to(box, {.x = 10}, 500, Ease::Linear);
  w.rt.sched().runFor(2000);
  EXPECT_EQ(secondDone, 0);
  EXPECT_EQ(box->x(), 10);
}

TEST(Tweens, CompleteOnTimeOffStageAndAtOnceForZeroDuration) {
  stagetest::World w{R"({"symbols": {"box": {"rect": [0, 0, 10, 10]}}})"};
  auto box = w.make("box", false);
  Ms doneAt = -1;
  // The box is not on the stage, yet its tween must run. One millisecond before the end nothing
  // has completed.
  w.rt.tweens().to(box, {.y = 1500}, 3000, Ease::Linear, [&] { doneAt = w.rt.sched().now(); });
  w.rt.sched().runFor(2999);
  EXPECT_EQ(doneAt, -1);
  w.rt.sched().runFor(1);
  EXPECT_EQ(doneAt, 3000);
  EXPECT_EQ(box->y(), 1500);
  bool zero = false;
  // A zero duration sets the value at once but leaves the completion to the scheduler, so the
  // caller's code finishes first.
  w.rt.tweens().to(box, {.x = 7}, 0, Ease::Linear, [&] { zero = true; });
  EXPECT_EQ(box->x(), 7);
  EXPECT_FALSE(zero);  // runs after the current callback
  w.rt.sched().flush();
  EXPECT_TRUE(zero);
  // This completion would turn zero back to false. The kill comes before any time has passed, so
  // zero stays true and x stays at 7.
  w.rt.tweens().to(box, {.x = 70}, 100, Ease::Linear, [&] { zero = false; });
  w.rt.tweens().kill(*box);
  w.rt.sched().runFor(200);
  EXPECT_TRUE(zero);
  EXPECT_EQ(box->x(), 7);
}

}  // namespace
