/*
 * Runs two tables of cases: window points mapped to the stage and back, and runs of focus changes
 * with what the gate answers to each.
 */
#include <gtest/gtest.h>

#include <vector>

#include "desktop/fit.h"
#include "desktop/window_input.h"

namespace {

using desktop::ExactFit;

struct FitCase {
  double winW, winH, stageW, stageH;
  // `window` is both the input and the result wanted from the way back.
  stage::Point window, expected;
};

TEST(ExactFit, MapsWindowPointsToStageOnEachAxisApart) {
  const FitCase cases[] = {
      {640, 480, 1280, 768, {320, 240}, {640, 384}},
      {640, 480, 1280, 768, {0, 0}, {0, 0}},
      {640, 480, 1280, 768, {640, 480}, {1280, 768}},
      {1280, 768, 1280, 768, {17, 700}, {17, 700}},
      // A wider screen than the stage: stretched, not letterboxed.
      {1920, 1080, 1280, 768, {960, 540}, {640, 384}},
      {1920, 1080, 1280, 768, {0, 1080}, {0, 768}},
      // A minimised window has no size: the mapping stays finite.
      {0, 0, 1280, 768, {5, 6}, {5, 6}},
  };
  for (const auto& c : cases) {
    auto fit = ExactFit::of(c.winW, c.winH, c.stageW, c.stageH);
    auto p = fit.toStage(c.window);
    SCOPED_TRACE(testing::Message() << c.winW << "x" << c.winH << " at " << c.window.x << "," << c.window.y);
    // In the first case x doubles (1280/640) while y grows by 1.6 (768/480), so 240 becomes 384.
    EXPECT_DOUBLE_EQ(p.x, c.expected.x);
    EXPECT_DOUBLE_EQ(p.y, c.expected.y);
    // The way back must undo the mapping even for the 0x0 window, where (5,6) stays (5,6) both
    // ways.
    auto back = fit.toWindow(p);
    EXPECT_DOUBLE_EQ(back.x, c.window.x);
    EXPECT_DOUBLE_EQ(back.y, c.window.y);
  }
}

TEST(ActivityGate, SendsActivateAndDeactivateAlternatelyOnly) {
  using S = desktop::ActivityGate::Send;
  struct Case {
    const char* what;
    std::vector<bool> changes;  // true: focus gained or restored
    // One entry for each change, `Nothing` included, so both lists have equal length.
    std::vector<S> sent;
  };
  const Case cases[] = {
      {"focus at start", {true}, {S::Nothing}},
      {"away and back", {false, true}, {S::Deactivate, S::Activate}},
      {"minimise after focus loss", {false, false, true}, {S::Deactivate, S::Nothing, S::Activate}},
      {"restore then focus", {false, true, true}, {S::Deactivate, S::Activate, S::Nothing}},
      {"twice away and back", {false, true, false, true}, {S::Deactivate, S::Activate, S::Deactivate, S::Activate}},
  };
  for (const auto& c : cases) {
    // A new gate for each case, since it remembers its state; it starts out active, so gaining
    // focus first sends nothing.
    desktop::ActivityGate g;
    std::vector<S> sent;
    for (bool active : c.changes) sent.push_back(g.change(active));
    EXPECT_EQ(sent, c.sent) << c.what;
  }
}

}  // namespace
