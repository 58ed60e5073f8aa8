// Start-up, the preloader, the title page, music and the exit dialog.
#include <map>

#include "shell/preloader.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

// A device that has loaded a set share of the app.
class PartLifecycle : public device::Lifecycle {
 public:
  // The fraction never changes, so this stands for a load that has stalled at that share.
  explicit PartLifecycle(double f) : fraction(f) {}
  void setFullScreenExactFit() override {}
  void keepAwake() override {}
  void quit() override {}
  double loadedFraction() const override { return fraction; }
  double fraction;
};

// The share is taken as a whole percentage: 0.005 is 0.5 per cent and becomes 1, while 0.994 is
// 99.4 and stays 99.
TEST(Preloader, LoadedShareRoundsHalvesUp) {
  struct Case { double fraction, percent; };
  for (auto c : {Case{0, 0}, Case{0.004, 0}, Case{0.005, 1}, Case{0.994, 99}, Case{0.995, 100}, Case{1, 100}})
    EXPECT_EQ(shell::loadedPercent(c.fraction), c.percent) << c.fraction;
}

// A frame lasts 40 ms and the counter gains one per frame, even when everything is loaded.
// Reaching 100 sets loadingVar and begins the one-second wait.
TEST_F(ShellRun, FullyLoadedShowsThePreloaderFor100FramesAndOneSecond) {
  start();
  auto* pre = dynamic_cast<shell::PreloaderClass*>(shell->childBySymbol("PreloaderClass"));
  ASSERT_TRUE(pre);
  run(99 * 40);
  EXPECT_EQ(pre->loadedval, 99);
  EXPECT_FALSE(pre->loadingVar);
  run(40);
  EXPECT_EQ(pre->loadedval, 100);
  EXPECT_TRUE(pre->loadingVar);
  run(999);
  // One millisecond short of the second, the shell must still be on its first frame.
  EXPECT_EQ(shell->currentFrame(), 1);
  run(41);  // plays on from frame 2 through to the title, which stops
  EXPECT_EQ(shell->currentLabel(), "playPage");
  run(1000);
  // The title is frame 3; 25 frames later the shell must not have played past it.
  EXPECT_EQ(shell->currentFrame(), 3);
}

// The preloader lets go at a rounded 100. 0.995 reaches that, while 0.994 stays at 99 however long
// it runs, which the 20 seconds make plain.
TEST_F(ShellRun, APartLoadReachesTheTitleOnlyFrom99AndAHalfPerCent) {
  struct Case { double fraction; bool title; };
  for (auto c : {Case{0.995, true}, Case{0.994, false}}) {
    dev.lifecycle = nullptr;
    // Put straight into the services, and before start(), because the shell asks for the loaded
    // share while it runs.
    device::services().lifecycle = std::make_shared<PartLifecycle>(c.fraction);
    shell.reset();
    rt.reset();
    start();
    run(20000);
    EXPECT_EQ(shell->currentLabel() == "playPage", c.title) << c.fraction;
  }
}

// The store and the server address must be set before start(): the count is read and the level
// addresses are built there. Only levels 11 to 19 get an address; entry 10 stays empty.
TEST_F(ShellRun, StartUpShowsTheBannerSetsUpTheDisplayAndReadsTheStore) {
  store().set("selectCnt", 18);
  shell::config().levelServer = "http://127.0.0.1:9";
  start();
  EXPECT_EQ(dev.ads->banners, 1);
  EXPECT_EQ(dev.ads->bannerId, shell->bannerID);
  EXPECT_FALSE(shell->bannerID.empty());
  EXPECT_TRUE(shell->nativeID.empty());
  EXPECT_EQ(dev.lifecycle->keepAwakes, 1);
  EXPECT_EQ(dev.lifecycle->fullScreens, 1);
  EXPECT_EQ(shell->selectCnt(), 18);
  EXPECT_FALSE(shell->child("stopPanel")->visible());
  for (int n = 11; n <= 19; ++n)
    EXPECT_EQ(shell->URLArray[n], "http://127.0.0.1:9/game/escape/level" + std::to_string(n) + ".json");
  EXPECT_TRUE(shell->URLArray[10].empty());
  // The panels and the exit dialog have to exist on every frame, since they can be needed on
  // whichever page is showing.
  for (auto name : {"optionsPanel", "stopPanel", "gamesClose_mc"})
    for (int f = 1; f <= 8; ++f) {
      shell->gotoAndStop(f);
      EXPECT_TRUE(shell->child(name)) << name << " missing on frame " << f;
    }
  EXPECT_EQ(shell->totalFrames(), 8);
}

TEST_F(ShellRun, EveryTitleVisitRestartsTheOneMusicLoop) {
  toTitle();
  for (int i = 0; i < 3; ++i) {
    shell->gotoAndStop("levelpage");
    shell->gotoAndStop("playPage");
  }
  // One start from toTitle and three from the loop.
  EXPECT_EQ(dev.audio->musicStarts(), 4);
  // Each start is preceded by stopping every sound, so no two loops ever play at once.
  std::vector<std::string> expect;
  for (int i = 0; i < 4; ++i) expect.insert(expect.end(), {"stopAll", "music bgSound 2147483647"});
  EXPECT_EQ(dev.audio->calls, expect);
}

// The toggle acts on its own frame, not on pauseSoundVar. Coming back to the title puts it on
// frame 1 while the sound is still muted, so the first tap mutes once more and only the second
// brings the music back. soundVar is not touched by muting.
TEST_F(ShellRun, TheTitleToggleDecidesByItsOwnFrame) {
  toTitle();
  tap("sound1");
  EXPECT_TRUE(shell->pauseSoundVar);
  EXPECT_TRUE(shell->soundVar);
  EXPECT_FALSE(dev.audio->musicPlaying());
  EXPECT_EQ(shell->childAs<stage::Clip>("sound1")->currentFrame(), 2);
  shell->gotoAndStop("levelpage");
  shell->gotoAndStop("playPage");  // muted: no music; the toggle is back on frame 1
  EXPECT_FALSE(dev.audio->musicPlaying());
  EXPECT_EQ(shell->childAs<stage::Clip>("sound1")->currentFrame(), 1);
  tap("sound1");  // frame 1 mutes again
  EXPECT_TRUE(shell->pauseSoundVar);
  tap("sound1");
  EXPECT_FALSE(shell->pauseSoundVar);
  EXPECT_TRUE(dev.audio->musicPlaying());
}

// Deactivation silences the music and activation starts it anew, hence exactly one more start.
// After the mute, the same round trip must leave it silent.
TEST_F(ShellRun, ActivationRestartsMusicUnlessMuted) {
  toTitle();
  int starts = dev.audio->musicStarts();
  rt->input().deactivate();
  EXPECT_TRUE(shell->gamePauseVar);
  EXPECT_FALSE(dev.audio->musicPlaying());
  rt->input().activate();
  EXPECT_FALSE(shell->gamePauseVar);
  EXPECT_TRUE(dev.audio->musicPlaying());
  EXPECT_EQ(dev.audio->musicStarts(), starts + 1);
  tap("sound1");
  rt->input().deactivate();
  rt->input().activate();
  EXPECT_FALSE(dev.audio->musicPlaying());
}

class ExitDialog : public ShellRun {
 protected:
  stage::DisplayObject* dialog() { return shell->child("gamesClose_mc"); }
  // Position and opacity are checked along with visibility, because hiding the dialog changes all
  // three.
  void expectShown() {
    EXPECT_TRUE(dialog()->visible());
    EXPECT_EQ(dialog()->alpha(), 1);
    EXPECT_EQ(dialog()->x(), 647);
    EXPECT_EQ(dialog()->y(), 381);
  }
};

// Back only raises the dialog; quitting is left to its yes button.
TEST_F(ExitDialog, BackKeyShowsItAndKeepsTheAppRunning) {
  toTitle();
  EXPECT_FALSE(dialog()->visible());
  rt->input().key(stage::Key::Back);
  expectShown();
  EXPECT_FALSE(rt->quitRequested());
  rt->input().key(stage::Key::Other);
  EXPECT_FALSE(rt->quitRequested());
}

// The fade takes 700 ms: halfway it is partly transparent, and at the end the dialog is hidden and
// moved down to y 1500.
TEST_F(ExitDialog, NoFadesItOutAndPutsItAway) {
  toTitle();
  rt->input().key(stage::Key::Back);
  tap("gamesClose_mc.no_btn");
  run(350);
  EXPECT_GT(dialog()->alpha(), 0);
  EXPECT_LT(dialog()->alpha(), 1);
  run(350);
  EXPECT_FALSE(dialog()->visible());
  EXPECT_EQ(dialog()->y(), 1500);
}

TEST_F(ExitDialog, ShownAgainDuringItsFadeItStaysShown) {
  toTitle();
  rt->input().key(stage::Key::Back);
  tap("gamesClose_mc.no_btn");
  run(300);
  rt->input().key(stage::Key::Back);
  expectShown();
  // Runs well past the end of the interrupted fade, which would hide the dialog here if it were
  // still going.
  run(1000);
  expectShown();
}

// tap fails when something covers its target, so tapping no_btn shows that the dialog lies above
// the panel, and the closing tap on closeOp shows that the panel can be pressed again once the
// dialog is gone.
TEST_F(ExitDialog, OverTheOpenOptionsPanelItTakesThePressesAndLeavesThePanelOpen) {
  toTitle();
  enterLevel(3);
  tap("options");
  run(500);
  rt->input().key(stage::Key::Back);
  expectShown();
  tap("gamesClose_mc.no_btn");
  run(700);
  EXPECT_FALSE(dialog()->visible());
  EXPECT_EQ(shell->child("optionsPanel")->y(), 333.8);
  EXPECT_TRUE(shell->child("stopPanel")->visible());
  tap("optionsPanel.closeOp");
}

// The quit must reach the device once and also be noted by the runtime.
TEST_F(ExitDialog, YesStopsSoundsAndQuits) {
  toTitle();
  rt->input().key(stage::Key::Back);
  tap("gamesClose_mc.yes_btn");
  EXPECT_EQ(dev.lifecycle->quits, 1);
  EXPECT_TRUE(rt->quitRequested());
  EXPECT_FALSE(dev.audio->musicPlaying());
}

TEST_F(ShellRun, RateMoreAndPromotionOpenTheirAddresses) {
  toTitle();
  std::vector<std::string> opened;
  // last() would repeat the previous address if a tap opened nothing, so the count of 3 below is
  // what shows that each tap opened one.
  auto tapAndRead = [&](const char* path) {
    tap(path);
    opened.push_back(dev.browser->last());
  };
  tapAndRead("Rate_mc");
  tapAndRead("promo_mc");
  shell->gotoAndStop("levelpage");
  tapAndRead("more_btn");
  EXPECT_EQ(dev.browser->count(), 3);
  for (auto& u : opened) EXPECT_FALSE(u.empty());
  EXPECT_NE(opened[0], opened[1]);
  EXPECT_NE(opened[1], opened[2]);
  EXPECT_EQ(shell->currentLabel(), "levelpage");
  // The level-complete page offers the same two.
  shell->gotoAndStop("escapepage");
  tapAndRead("Rate_mc");
  tapAndRead("more_btn");
  EXPECT_EQ(opened[3], opened[0]);
  EXPECT_EQ(opened[4], opened[2]);
  EXPECT_EQ(shell->currentLabel(), "escapepage");
}

// Total time has no hours: 7505 s reads 125:05. Both 1e12 times are clamped to 2147483647, and
// their sum, 4294967294 s, needs more than a 32-bit int: 71582788 minutes and 14 seconds.
TEST_F(ShellRun, TheUnreachedTotalsPageSumsScoresAndTimes) {
  struct Case { std::map<std::string, double> stored; const char* score; const char* time; };
  const Case cases[] = {
      {{}, "0", "00:00"},
      {{{"gameScore3", 100}, {"gameScore19", 50}, {"timeCount3", 65}, {"timeCount19", 10}}, "150", "01:15"},
      {{{"timeCount1", 7505}}, "0", "125:05"},
      // Stored times at the top of the int range add up without overflowing.
      {{{"timeCount1", 1e12}, {"timeCount2", 1e12}}, "0", "71582788:14"},
  };
  for (auto& c : cases) {
    shell.reset();
    rt.reset();
    dev.stores = std::make_shared<device::MemoryStores>();
    // The services still hold the previous stores, so the new ones must be installed before the
    // shell starts and reads them.
    dev.install();
    for (auto& [k, v] : c.stored) store().set(k, v);
    start();
    shell->gotoAndStop(7);
    EXPECT_EQ(shell->childAs<stage::TextField>("totalscore_txt")->text(), c.score);
    EXPECT_EQ(shell->childAs<stage::TextField>("totaltime_txt")->text(), c.time);
  }
}

}  // namespace
}  // namespace shelltest
