// What the views restore from the room's flags, and where their controls lead.
#include "fixture.h"

namespace level5test {

// Each view sends its clips to the frame its flags give, the latest stage winning.
TEST_F(Level5, ViewsRestoreTheirClipsFromTheFlags) {
  struct Case {
    std::vector<std::string> flags;
    std::string view, path;
    int frame;
  } cases[] = {
      {{"ts4", "ts"}, "zoom2", "handle.handlein", 11},
      {{"ts4"}, "zoom2", "handle.handlein", 9},
      {{"open1", "open4"}, "zoom3", "door1", 3},
      {{"open4"}, "zoom3", "door1", 3},
      {{"open4"}, "bg1", "door1", 4},
      {{"open1"}, "bg1", "door1", 2},
      {{"ts7"}, "bg1", "door1.wheel1", 2},
      {{"ts7", "ts1"}, "zoom11", "wheel.wheelin", 7},
      {{"open3"}, "zoom8", "box", 2},
      {{"use8", "open12"}, "zoom13", "puzzle", 3},
      {{"use8", "open12"}, "bg1", "puzzle", 3},
      {{"pv1", "pv2", "pv3", "pv4", "pv5", "pv6", "pv7"}, "bg1", "pot", 16},
      {{"pv1", "pv2", "pv3", "pv4", "pv5", "pv6", "pv7"}, "zoom34", "pot", 16},
      {{"pv1", "pan11"}, "zoom34", "pot", 28},
      {{"use25"}, "zoom35", "locker", 5},
      {{"use25", "ts2"}, "zoom35", "locker", 6},
      {{"use25", "pan12"}, "zoom37", "door2", 3},
      {{"use25", "pan12", "ts3"}, "bg1", "door2", 4},
      {{"use10", "use14"}, "zoom21", "yellowbox.key1", 9},
      {{"use12"}, "bg1", "yellowbox.lock3.key3", 2},
      {{"use14", "use15", "use16", "use17"}, "zoom21", "yellowbox", 2},
      {{"pan10"}, "zoom32", "parrot.parrotcage", 12},
      {{"pan10"}, "bg1", "parrot.parrotcage", 11},
      {{"open25"}, "zoom23", "skul", 3},
      {{"open25"}, "bg1", "skul", 3},
      {{"open10"}, "zoom15", "paper", 1},  // the paper shows unrevealed on every entry
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.view + " " + c.path);
    renew();
    for (auto& f : c.flags) room->setFlag(f);
    go(c.view);
    EXPECT_EQ(frameOf(c.path), c.frame);
  }
}

// Entering "zoom34" with the first five stages done shows the pot resting on frame 12 with only
// ra9 live, and the flags unchanged; entering with pan11 offers item 41 with the blocker hidden.
TEST_F(Level5, ThePotRestsOnItsLatestStage) {
  for (const char* f : {"pv1", "pv2", "pv3", "pv4", "pv5"}) room->setFlag(f);
  go("zoom34");
  EXPECT_EQ(frameOf("pot"), 12);
  EXPECT_TRUE(at("pot.ra9")->buttonMode);
  EXPECT_FALSE(room->flag("pv6"));
  renew();
  room->setFlag("pan11");
  stage::show(at("stop_mc"));
  go("zoom34");
  EXPECT_TRUE(shown("pot.thing41"));
  EXPECT_FALSE(shown("stop_mc"));
}

// The room view's pot copy arms ra9 on its frame 12: a tap there moves the pot's stage on.
TEST_F(Level5, TheRoomViewsPotTakesTheSixthStage) {
  for (const char* f : {"pv1", "pv2", "pv3", "pv4", "pv5"}) room->setFlag(f);
  go("bg1");
  tap("pot.ra9");
  wait(400);
  EXPECT_TRUE(room->flag("pv6"));
  go("zoom34");
  EXPECT_EQ(frameOf("pot"), 14);
  EXPECT_TRUE(at("pot.ra13")->buttonMode);
}

// The smoke shows its last frame at once, starts again 400 ms later and is back after four steps.
TEST_F(Level5, TheSkullsSmokeRunsAgainOnEntry) {
  room->setFlag("open25");
  go("zoom23");
  EXPECT_EQ(frameOf("skul.cigrete"), 6);
  wait(400);
  EXPECT_EQ(frameOf("skul.cigrete"), 2);
  wait(1600);
  EXPECT_EQ(frameOf("skul.cigrete"), 6);
  tap("skul.cigrete.cg");
  EXPECT_EQ(view(), "zoom24");
  EXPECT_TRUE(room->flag("open26"));
}

// The back button on "zoom10", reached from the box on "zoom8", leads to the room view.
TEST_F(Level5, BackFromTheLockLeadsToTheRoomView) {
  tap("hit8");
  tap("box.gs");
  EXPECT_EQ(view(), "zoom10");
  tap("back_btn");
  EXPECT_EQ(view(), "bg1");
}

// A new room's panel contents start on their first frames, whatever the room before reached.
TEST_F(Level5, ANewRoomsPanelContentsReadItsOwnFlags) {
  for (const char* f : {"use18", "use19", "use21", "use22", "use23"}) room->setFlag(f);
  renew();
  EXPECT_EQ(frameOf("panel6.stobj31"), 1);
  EXPECT_EQ(frameOf("panel7.gun"), 1);
  EXPECT_EQ(frameOf("panel8.bowl"), 1);
}

// Item 36's icon sent to frame 3 alone reaches frame 5 800 ms later.
TEST_F(Level5, TheGunsIconStepsOnByItself) {
  clip("storagedevice.stobj36")->gotoAndStop(3);
  wait(799);
  EXPECT_EQ(frameOf("storagedevice.stobj36"), 4);
  wait(1);
  EXPECT_EQ(frameOf("storagedevice.stobj36"), 5);
}

}  // namespace level5test
