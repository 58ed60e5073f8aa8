// Level 9's object clips: the use targets' runs and their restores, the boat, the cupboard's
// four pulls, the curtain and the exit.
#include "fixture.h"

namespace level9test {

struct Clips : Level9 {};

// After its use each target rests on its last frame at the next entry, with no blocker.
TEST_F(Clips, UseTargetsRunBehindTheBlockerAndRestoreTheirLastFrame) {
  struct Case {
    const char* view;
    const char* clip;
    int item, spot, last;
  } cases[] = {{"zoom3", "place1", 10, 1, 6}, {"zoom5", "place2", 15, 2, 6},
               {"zoom9", "place3", 9, 3, 3},  {"zoom16", "place5", 6, 5, 4},
               {"zoom20", "place6", 12, 6, 4}, {"zoom24", "place7", 7, 7, 5},
               {"zoom27", "place8", 8, 8, 4}};
  for (auto& c : cases) {
    renew();
    give(c.item);
    go(c.view);
    use(c.item, std::string(c.clip) + ".hitstobj" + std::to_string(c.spot));
    EXPECT_TRUE(room->flag("use" + std::to_string(c.spot))) << c.clip;
    EXPECT_TRUE(shown("panel_stop_mc")) << c.clip;
    wait(300 * (c.last - 2));
    EXPECT_EQ(frameOf(c.clip), c.last) << c.clip;
    EXPECT_FALSE(shown("panel_stop_mc")) << c.clip;
    go("bg1");
    go(c.view);
    EXPECT_EQ(frameOf(c.clip), c.last) << c.clip;
    EXPECT_FALSE(shown("panel_stop_mc")) << c.clip;
  }
}

// Item 15 taken leaves the lantern on frame 6; item 8 shows at the next entry.
TEST_F(Clips, TheLanternOffersItem8OnlyAfterAReentry) {
  room->setFlag("use1");
  go("zoom3");
  ASSERT_EQ(frameOf("place1"), 6);
  ASSERT_TRUE(tap("place1.thing15"));
  EXPECT_EQ(frameOf("place1"), 6);
  go("bg1");
  go("zoom3");
  EXPECT_EQ(frameOf("place1"), 7);
  ASSERT_TRUE(tap("place1.thing8"));
  go("bg1");
  go("zoom3");
  EXPECT_FALSE(shown("place1.thing8"));
}

// The boat sails once and sets open10 as it starts; only where place4 stands on the view shown
// does its frame 39 move place4 on.
TEST_F(Clips, TheBoatSailsOnceAndMovesOnlyAPlace4OnTheView) {
  give(11);
  go("zoom10");
  use(11, "place4.hitstobj4");
  EXPECT_TRUE(room->flag("open10"));
  EXPECT_EQ(frameOf("place4"), 2);
  wait(2000);
  EXPECT_EQ(frameOf("place4"), 3);
  EXPECT_FALSE(shown("panel_stop_mc"));
  go("bg1");
  go("zoom10");
  EXPECT_EQ(frameOf("place4"), 3);

  renew();
  room->setFlag("use4");
  go("zoom10");
  EXPECT_EQ(frameOf("place4"), 2);  // a boat that never sailed sails at the next entry
  ASSERT_NE(clip("place4.boat"), nullptr);
  auto boat = std::static_pointer_cast<stage::Clip>(clip("place4.boat")->shared_from_this());
  EXPECT_TRUE(boat->isPlaying());
  go("zoom9");
  boat->gotoAndStop(39);  // a boat still held after its view was left
  EXPECT_EQ(frameOf("place3"), 1);
  EXPECT_EQ(view(), "zoom9");
}

// Four clicks open the cupboard; two and a re-entry start again at frame 5, until open11.
TEST_F(Clips, TheCupboardNeedsFourClicksInOneVisit) {
  room->setFlag("use7");
  go("zoom24");
  click("place7.zss1");
  click("place7.zss1");
  EXPECT_EQ(frameOf("place7"), 7);
  go("bg1");
  go("zoom24");
  EXPECT_EQ(frameOf("place7"), 5);
  for (int k = 0; k < 4; ++k) click("place7.zss1");
  EXPECT_EQ(frameOf("place7"), 9);
  EXPECT_TRUE(room->flag("open11"));
  ASSERT_TRUE(tap("place7.thing5"));
  go("bg1");
  go("zoom24");
  EXPECT_EQ(frameOf("place7"), 9);
  EXPECT_FALSE(shown("place7.thing5"));
}

TEST_F(Clips, TheCurtainBlocksFromItsFrame2ToItsFrame18AtEveryEntry) {
  for (int visit = 0; visit < 2; ++visit) {
    go("zoom5");
    room->showView("zoom6");
    auto* c = clip("curtain");
    ASSERT_NE(c, nullptr);
    c->gotoAndPlay(2);
    EXPECT_TRUE(shown("panel_stop_mc"));
    c->gotoAndPlay(18);
    EXPECT_FALSE(shown("panel_stop_mc"));
    c->gotoAndPlay(19);
    EXPECT_FALSE(c->isPlaying());
  }
}

// The exit: back button gone at the use, the end's calls on the shell 600 ms later, the
// level-complete page 400 ms after them; the blocker stays up.
TEST_F(Clips, TheExitEndsTheLevel1000MsAfterTheUse) {
  give(14);
  go("zoom31");
  use(14, "place9.hitstobj9");
  EXPECT_FALSE(shown("back_btn"));
  wait(599);
  EXPECT_EQ(shell->scores, 0);
  wait(1);
  expectEndThenPage();
  EXPECT_TRUE(shown("panel_stop_mc"));
}

// A room the shell no longer holds reaches no shell: no score, no store, no page, no clock.
TEST_F(Clips, AnAbandonedEndReachesNoShell) {
  give(14);
  go("zoom31");
  use(14, "place9.hitstobj9");
  wait(300);
  shell->current = nullptr;  // the player left through the options panel
  wait(2000);
  EXPECT_EQ(shell->scores, 0);
  EXPECT_EQ(shell->incs, 0);
  EXPECT_EQ(shell->escapes, 0);
  EXPECT_EQ(shell->optionsHidden, 0);
}

}  // namespace level9test
