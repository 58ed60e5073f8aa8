// The options panel over a hosted level: its clock pause, positions, sound toggle, leaving
// through it, and the interstitial request.
#include "shell_fixture.h"

namespace shelltest {
namespace {

class Options : public ShellRun {
 protected:
  stage::DisplayObject* panel() { return shell->child("optionsPanel"); }
  void open() {
    tap("options");
    run(500);
  }
  void close() {
    tap("optionsPanel.closeOp");
    run(500);
  }
};

TEST_F(Options, FiveOpensAndClosesLeaveOneClockAndCountNoPanelSeconds) {
  toTitle();
  enterLevel(3);
  ASSERT_TRUE(shell->clockRunning(3));
  EXPECT_EQ(countAfter(3, 2000), 2);
  for (int i = 0; i < 5; ++i) {
    int before = shell->timeCount(3);
    open();
    run(3000);
    EXPECT_EQ(shell->timeCount(3), before) << "counted while open, round " << i;
    close();
  }
  EXPECT_EQ(countAfter(3, 1000), 1);
  EXPECT_EQ(countAfter(3, 4000), 4);
}

TEST_F(Options, OpenAndClosePlaceThePanelAndItsBlocker) {
  toTitle();
  enterLevel(3);
  open();
  EXPECT_EQ(panel()->x(), 563.5);
  EXPECT_EQ(panel()->y(), 333.8);
  EXPECT_TRUE(shell->child("stopPanel")->visible());
  // The blocker takes presses meant for the options button under it.
  auto* hit = rt->input().hitAt(shell->child("options")->bounds().centre());
  EXPECT_TRUE(hit == shell->child("stopPanel") || shell->childAs<stage::Container>("stopPanel")->contains(hit));
  close();
  EXPECT_EQ(panel()->y(), -333.8);
  EXPECT_FALSE(shell->child("stopPanel")->visible());
}

TEST_F(Options, LeavingThroughThePanelStopsTheClock) {
  struct Case { const char* button; const char* page; };
  for (auto c : {Case{"optionsPanel.menuBtn", "playPage"}, Case{"optionsPanel.levelSelectBtn", "levelpage"}}) {
    shell.reset();
    rt.reset();
    toTitle();
    enterLevel(3);
    run(2000);
    open();
    tap(c.button);
    EXPECT_EQ(shell->currentLabel(), c.page) << c.button;
    EXPECT_EQ(panel()->y(), -900) << c.button;
    EXPECT_FALSE(shell->child("stopPanel")->visible());
    EXPECT_FALSE(shell->clockRunning(3)) << c.button;
    EXPECT_EQ(countAfter(3, 5000), 0) << c.button;
    // Entering the level again counts on from where it stood.
    enterLevel(3);
    EXPECT_EQ(shell->timeCount(3), 2);
    EXPECT_EQ(countAfter(3, 1000), 1);
  }
}

TEST_F(Options, LeavingToTheTitleStopsSoundsAndTheTitleRestartsMusic) {
  toTitle();
  enterLevel(3);
  open();
  int starts = dev.audio->musicStarts();
  tap("optionsPanel.menuBtn");
  EXPECT_EQ(dev.audio->musicStarts(), starts + 1);
  EXPECT_TRUE(dev.audio->musicPlaying());
}

TEST_F(Options, MutingInThePanelShowsTheToggleMutedOnTheNextOpening) {
  toTitle();
  enterLevel(3);
  open();
  tap("optionsPanel.sound");
  EXPECT_TRUE(shell->pauseSoundVar);
  EXPECT_FALSE(dev.audio->musicPlaying());
  close();
  open();
  EXPECT_EQ(shell->findAs<stage::Clip>("optionsPanel.sound")->currentFrame(), 2);
  tap("optionsPanel.sound");
  EXPECT_FALSE(shell->pauseSoundVar);
  EXPECT_TRUE(dev.audio->musicPlaying());
  EXPECT_EQ(shell->findAs<stage::Clip>("optionsPanel.sound")->currentFrame(), 1);
}

TEST_F(Options, ClosingStartsNoClockForALevelWhoseClockWasNotRunning) {
  toTitle();
  enterLevel(12);  // its package never arrives: the loading indicator stays
  open();
  close();
  EXPECT_FALSE(shell->clockRunning(12));
  EXPECT_EQ(countAfter(12, 5000), 0);
}

// A level that ends behind the open panel (a step that outlives the tap, such as a sail) has
// finished counting: closing the panel starts no clock for it.
TEST_F(Options, ClosingStartsNoClockForALevelThatEndedWhileThePanelWasOpen) {
  toTitle();
  enterLevel(3);
  run(2000);
  open();
  shell->scoreFunc(3);
  close();
  EXPECT_FALSE(shell->clockRunning(3));
  EXPECT_EQ(countAfter(3, 3000), 0);
}

TEST_F(Options, WalkthroughOpensTheLevelsAddressAndNothingForLevel16) {
  struct Case { int lev; bool opens; };
  for (auto c : {Case{3, true}, Case{14, true}, Case{16, false}}) {
    shell.reset();
    rt.reset();
    toTitle();
    int before = dev.browser->count();
    enterLevel(c.lev);
    open();
    tap("optionsPanel.walk_mc");
    EXPECT_EQ(dev.browser->count() - before, c.opens ? 1 : 0) << "level " << c.lev;
    if (c.opens) {
      EXPECT_NE(dev.browser->last().find("level" + std::to_string(c.lev)), std::string::npos);
    }
  }
}

TEST_F(Options, InterstitialRequestsLoadFirstAndShowWhenReady) {
  toTitle();
  enterLevel(3);
  // Each step: ready before the request -> what the request does.
  struct Step { bool ready; int shown, loads; };
  const Step steps[] = {{false, 0, 1}, {true, 1, 1}, {true, 2, 1}, {false, 2, 2}};
  for (auto& s : steps) {
    dev.ads->ready = s.ready;
    shell->interAdFun();
    EXPECT_EQ(dev.ads->shown, s.shown);
    EXPECT_EQ(dev.ads->loads, s.loads);
  }
  EXPECT_EQ(dev.ads->loadId, shell->fullID);
  // Two requests in a row while one is ready: the first shows it, the second loads the next.
  dev.ads->ready = true;
  shell->interAdFun();
  shell->interAdFun();
  EXPECT_EQ(dev.ads->shown, 3);
  EXPECT_EQ(dev.ads->loads, 3);
  // Every opening of the panel requests one.
  open();
  EXPECT_EQ(dev.ads->loads, 4);
}

}  // namespace
}  // namespace shelltest
