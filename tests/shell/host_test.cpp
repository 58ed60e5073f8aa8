// The level host with built-in rooms: a level's own room class, the placeholder room, and the
// level end through the level-complete page.
#include "shell/placeholder.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

// A room class as a level registers it: a clip whose frames are views.
class TestRoom : public stage::Clip {
 public:
  static inline int made = 0;
  bool firstViewSawItselfAsRoom = false;

 protected:
  void created() override {
    ++made;
    script(1, [this] {
      stop();
      auto* s = shell::Mainclass::instance();
      firstViewSawItselfAsRoom = s && s->bgClip.get() == this;
    });
  }
};

class Host : public ShellRun {
 protected:
  stage::Container* area() { return shell->childAs<stage::Container>("cont_mc"); }
  bool loaderShown() { return shell->child("loader_mc") && shell->child("loader_mc")->visible(); }
};

TEST_F(Host, ALevelsOwnRoomClassIsMadeHeldAndAddedOnTop) {
  start();
  auto lib = stage::Library::parse(R"({"symbols": {"level4": {"kind": "clip", "frames": 3}}})", "level4", "test");
  rt->addLibrary(lib);
  rt->classes().add<TestRoom>("level4", "level4");
  run(6000);
  TestRoom::made = 0;
  enterLevel(4);
  auto* room = dynamic_cast<TestRoom*>(shell->bgClip.get());
  ASSERT_TRUE(room);
  EXPECT_EQ(TestRoom::made, 1);
  EXPECT_TRUE(room->firstViewSawItselfAsRoom);
  EXPECT_EQ(room->parent(), area());
  EXPECT_EQ(area()->children().back().get(), room);
  EXPECT_FALSE(loaderShown());
  EXPECT_TRUE(shell->options()->visible());
  EXPECT_FALSE(shell->ophide()->visible());
}

TEST_F(Host, AnUnbuiltLevelGetsAPlaceholderRoomWithItsClockRunning) {
  toTitle();
  auto* initial = shell->bgClip.get();
  enterLevel(3);
  auto* room = dynamic_cast<shell::PlaceholderRoom*>(shell->bgClip.get());
  ASSERT_TRUE(room);
  EXPECT_NE(room, initial);
  EXPECT_EQ(room->level, 3);
  EXPECT_EQ(room->childAs<stage::TextField>("caption_txt")->text(), "Level 3 is not built yet");
  EXPECT_EQ(room->parent(), area());
  EXPECT_FALSE(loaderShown());
  EXPECT_TRUE(shell->clockRunning(3));
  EXPECT_EQ(countAfter(3, 3000), 3);
}

TEST_F(Host, EnteringAgainMakesAFreshRoomAndLeavingKeepsTheOld) {
  toTitle();
  enterLevel(5);
  stage::ObjPtr first = shell->bgClip;
  shell->gotoAndStop("levelpage");
  EXPECT_EQ(shell->bgClip, first);  // leaving runs no code of the host
  EXPECT_FALSE(first->onStage());
  enterLevel(5);
  EXPECT_NE(shell->bgClip, first);
  EXPECT_EQ(area()->numChildren(), 1u);  // each visit starts with an empty host area
}

TEST_F(Host, LeavingBeforeTheLevelStartsMakesNoRoom) {
  toTitle();
  auto* initial = shell->bgClip.get();
  shell->lev = 6;
  shell->gotoAndStop("addlevel");
  shell->gotoAndStop("levelpage");
  run(0);
  EXPECT_EQ(shell->bgClip.get(), initial);
  EXPECT_FALSE(shell->clockRunning(6));
}

TEST_F(Host, ThePlaceholderExitEndsTheLevelLikeARoom) {
  toTitle();
  enterLevel(7);
  run(4000);
  tapObj(static_cast<stage::Container*>(shell->bgClip.get())->find("exit_btn"));
  EXPECT_FALSE(shell->options()->visible());
  EXPECT_FALSE(shell->clockRunning(7));
  EXPECT_EQ(shell->gameScore(7), 1250000);
  EXPECT_EQ(store().flushed().at("gameScore7"), 1250000);
  EXPECT_EQ(store().flushed().at("timeCount7"), 4);
  run(399);
  EXPECT_EQ(shell->currentLabel(), "addlevel");
  run(1);
  EXPECT_EQ(shell->currentLabel(), "escapepage");
  EXPECT_EQ(shell->childAs<stage::TextField>("levelscore_txt")->text(), "1250000");
  tap("nextbtnn");
  EXPECT_EQ(shell->currentLabel(), "levelpage");
  EXPECT_EQ(shell->findAs<stage::Clip>("coml.comlevel")->x(), -3000);  // page of level 7
}

// The level-complete page shows the level, its score and its time; a second, slower finish of
// the same level shows the first result again, score and time alike.
TEST_F(Host, TheCompletePageShowsLevelScoreAndTimeOfTheFirstFinish) {
  toTitle();
  // Plays level 7 for `ms` and ends it, its clock showing `counted` seconds at the end.
  auto finish = [&](stage::Ms ms, int counted) {
    enterLevel(7);
    run(ms);
    EXPECT_EQ(shell->timeCount(7), counted);
    tapObj(static_cast<stage::Container*>(shell->bgClip.get())->find("exit_btn"));
    run(400);
    ASSERT_EQ(shell->currentLabel(), "escapepage");
  };
  auto text = [&](const char* field) { return shell->childAs<stage::TextField>(field)->text(); };
  finish(65000, 65);
  EXPECT_EQ(text("levelnumber_txt"), "7");
  EXPECT_EQ(text("levelscore_txt"), "76923");
  EXPECT_EQ(text("leveltime_txt"), "1:05");
  finish(90000, 155);  // the clock counts on from the first finish
  EXPECT_EQ(shell->timeCount(7), 65);
  EXPECT_EQ(text("levelnumber_txt"), "7");
  EXPECT_EQ(text("levelscore_txt"), "76923");
  EXPECT_EQ(text("leveltime_txt"), "1:05");
}

}  // namespace
}  // namespace shelltest
