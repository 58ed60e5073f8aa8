#include <variant>

#include "fixture.h"

namespace enginetest {

TEST_F(Gen2, StartRunsAtOnceOnEveryEntryAndHidesStopMcOnlyTheFirstTime) {
  EXPECT_TRUE(room->gamestart);
  EXPECT_FALSE(shown("stop_mc"));
  EXPECT_EQ(shell->levels, std::vector<int>{9});
  take(1);
  stage::show(at("stop_mc"));
  stage::show(at("panel_stop_mc"));
  shell->ophide = true;
  room->showView("zoom2");
  room->showView("bg1");
  flush();  // no time passes: the start is due 0 ms after the entry
  EXPECT_FALSE(shown("panel_stop_mc"));
  EXPECT_FALSE(shell->ophide);
  EXPECT_TRUE(shown("stop_mc"));
  EXPECT_EQ(shell->clocks, 1);
  EXPECT_EQ(held(), std::vector<int>{1});
}

// A route: hotspot and view-button taps, or a view shown by code ("=zoom4").
TEST_F(Gen2, BackLeadsToTheViewsFixedParentWhateverRouteLedThere) {
  struct Case {
    std::vector<std::string> route;
    std::string shown, back;
  } cases[] = {
      {{"hit1"}, "zoom1", "bg1"},
      {{"hit1", "zss1"}, "zoom3", "zoom1"},
      {{"hit1", "hit3"}, "zoom4", "zoom1"},  // a hotspot on the close-up
      {{"=zoom4"}, "zoom4", "zoom1"},        // shown by code from the room view
      {{"hit2", "=zoom3"}, "zoom3", "zoom1"},
      {{"hit4"}, "zoom6", "bg1"},
  };
  for (auto& c : cases) {
    renew();
    for (auto& step : c.route) {
      if (step[0] == '=')
        room->showView(step.substr(1));
      else if (step.starts_with("zss"))
        click(step);
      else
        tap(step);
    }
    ASSERT_EQ(view(), c.shown) << c.route.back();
    at("back_btn")->setAlpha(0.4);
    press("back_btn");
    EXPECT_EQ(view(), c.back) << c.shown;
    EXPECT_DOUBLE_EQ(at("back_btn")->alpha(), 1) << c.shown;
  }
}

TEST_F(Gen2, ViewButtonsAnswerAClickWithAHandCursor) {
  tap("hit1");
  EXPECT_TRUE(at("zss1")->buttonMode);
  press("zss1");
  EXPECT_EQ(view(), "zoom1");
  click("zss1");
  EXPECT_EQ(view(), "zoom3");
}

TEST_F(Gen2, CloseUpHotspotsAnswerOnlyOnTheirOwnView) {
  tap("hit1");
  EXPECT_TRUE(at("hit3")->buttonMode);
  tap("hit3");
  EXPECT_EQ(view(), "zoom4");
}

TEST_F(Gen2, AViewMayHideTheBackButtonAndPushNothing) {
  struct Case {
    std::string label;
    bool backShown;
    int pushed;
  } cases[] = {
      {"zoom4", true, 1},
      {"zoom6", false, 1},  // a hub: no back button, its target pushed all the same
      {"zoom5", false, 0},  // the final view
  };
  for (auto& c : cases) {
    renew();
    room->showView(c.label);
    EXPECT_EQ(shown("back_btn"), c.backShown) << c.label;
    EXPECT_EQ(static_cast<int>(room->backarray.size()), c.pushed) << c.label;
  }
}

TEST_F(Gen2, TheBackButtonsExtraRunsBeforeThePop) {
  tap("hit1");
  click("zss1");
  press("back_btn");
  press("back_btn");
  // Each entry pushes its target again, so the stack keeps what is left below.
  EXPECT_EQ(room->backs, (std::vector<std::string>{"zoom3 2", "zoom1 2"}));
  EXPECT_EQ(view(), "bg1");
  EXPECT_EQ(room->backarray.size(), 1u);
  press("back_btn");
  press("back_btn");  // an empty stack: the extra step runs, nothing is popped
  EXPECT_EQ(room->backs.size(), 4u);
  EXPECT_EQ(view(), "bg1");
}

TEST_F(Gen2, TheLevelEndCancelsTheClockAgainBeforeTheCompletePage) {
  room->showView("zoom5");
  EXPECT_FALSE(shown("back_btn"));
  expectEndThenPage();
  EXPECT_EQ(shell->levels, (std::vector<int>{9, 9, -9}));  // clock, score, cancel
}

}  // namespace enginetest
