// Level 7's object clips: their entry frames from the flags, the barrel's and the hook's runs
// behind the blocker, the door's end of the level, the chest and the two panel contents.
#include "fixture.h"

namespace level7test {

TEST_F(Level7, ClipsEnterOnTheFramesTheirFlagsGive) {
  struct Case {
    std::initializer_list<const char*> flags;
    const char* view;
    const char* clip;
    int frame;
  } cases[] = {
      {{}, "zoom6", "place1", 1},
      {{"use1"}, "zoom6", "place1", 4},
      {{"use1", "use2"}, "zoom6", "place1", 7},
      {{"use4"}, "zoom15", "place4", 4},
      {{"open1"}, "zoom16", "chest", 2},
      {{"use5"}, "zoom23", "place5", 2},
      {{"use3"}, "zoom11", "place3", 2},
      {{"use7", "use8", "use9", "use10", "use11"}, "zoom21", "place7", 2},
      {{"use7", "use8", "use9", "use10", "use11", "open5"}, "zoom21", "place7", 3},
  };
  for (const auto& c : cases) {
    renew();
    flags(c.flags);
    go(c.view);
    EXPECT_EQ(frameOf(c.clip), c.frame) << c.clip << " " << c.flags.size();
    EXPECT_FALSE(shown("panel_stop_mc")) << c.clip;
  }
}

// Two 300 ms steps behind the blocker each; then the next spot (or the view button) is offered.
TEST_F(Level7, TheBarrelOpensInTwoBlockedRuns) {
  give(5);
  give(3);
  go("zoom6");
  EXPECT_FALSE(shown("place1.hitstobj2"));
  use(5, "place1.hitstobj1");
  EXPECT_TRUE(room->flag("use1"));
  EXPECT_TRUE(shown("panel_stop_mc"));
  wait(300);
  EXPECT_EQ(frameOf("place1"), 3);
  wait(300);
  EXPECT_EQ(frameOf("place1"), 4);
  EXPECT_FALSE(shown("panel_stop_mc"));
  use(3, "place1.hitstobj2");
  wait(600);
  EXPECT_EQ(frameOf("place1"), 7);
  click("place1.zss1");
  EXPECT_EQ(view(), "zoom7");
}

// A run whose view is left changes nothing more.
TEST_F(Level7, TheHooksRunLeftHalfWayChangesNothing) {
  give(6);
  go("zoom15");
  use(6, "place4.hitstobj4");
  EXPECT_TRUE(room->flag("use4"));
  go("zoom14");
  wait(1000);
  EXPECT_EQ(view(), "zoom14");
  go("zoom15");
  EXPECT_EQ(frameOf("place4"), 4);
}

// Items 7 and 8 in either order; spot 6 only after spot 5. The clock stops at frame 4, 300 ms
// after the second item; the page follows 400 ms later.
TEST_F(Level7, TheExitDoorTakesItems7And8InEitherOrderAndEndsTheLevel) {
  for (bool sevenFirst : {true, false}) {
    renew();
    shell->scores = shell->incs = shell->optionsHidden = shell->escapes = shell->stops = 0;
    give(7);
    give(8);
    go("zoom23");
    EXPECT_FALSE(shown("place5.hitstobj6"));
    use(sevenFirst ? 7 : 8, "place5.hitstobj5");
    EXPECT_EQ(frameOf("place5"), 2);
    EXPECT_TRUE(room->flag("use5"));
    use(sevenFirst ? 8 : 7, "place5.hitstobj6");
    EXPECT_EQ(frameOf("place5"), 3);
    EXPECT_TRUE(shown("panel_stop_mc"));
    wait(299);
    EXPECT_EQ(shell->scores, 0);
    wait(1);
    EXPECT_EQ(frameOf("place5"), 4);
    EXPECT_FALSE(shown("back_btn"));
    expectEndThenPage();
    EXPECT_EQ(shell->stops, 1);
    EXPECT_TRUE(shown("panel_stop_mc")) << "the door's blocker stays";
  }
}

// The bottle: two clicks, item 1's icon following, then item 2; closing the panel gives item 1
// back until item 2 is taken, and then removes it for good.
TEST_F(Level7, TheBottleBringsOutItem2AndItsPanelReleasesItem1) {
  give(1);
  select(1);
  EXPECT_TRUE(room->panelvar1);
  click("panel1.close1");
  EXPECT_TRUE(room->holds(1));
  EXPECT_TRUE(icon(1)->visible());
  select(1);
  click("panel1.bottle.zss2");
  EXPECT_EQ(frameOf("storagedevice.stobj1.obj1"), 2);
  EXPECT_EQ(frameOf("panel1.bottle"), 2);
  click("panel1.bottle.zss2");
  EXPECT_EQ(frameOf("panel1.bottle"), 3);
  EXPECT_EQ(frameOf("storagedevice.stobj1.obj1"), 3);
  press("panel1.bottle.thing2");
  EXPECT_TRUE(room->holds(2));
  click("panel1.close1");
  EXPECT_FALSE(room->holds(1));
  EXPECT_TRUE(room->flag("fr1"));
}

// The note: one click shows the clue, which item 2's icon keeps; closing always gives item 2
// back.
TEST_F(Level7, TheNoteShowsTheClueOnItem2sIcon) {
  give(2);
  select(2);
  click("panel2.note.zss2");
  EXPECT_EQ(frameOf("panel2.note"), 2);
  EXPECT_EQ(frameOf("storagedevice.stobj2.obj2"), 2);
  click("panel2.close2");
  EXPECT_TRUE(room->holds(2));
  EXPECT_TRUE(icon(2)->visible());
}

// The chest's dial lock: 2, 3, 1 counts only once the hook is pulled; solved, it sets open1 and
// shows "zoom16", where the chest offers items 9 to 13.
TEST_F(Level7, TheChestsLockOpensTheChestOnceTheHookIsPulled) {
  for (bool hook : {false, true}) {
    renew();
    if (hook) room->setFlag("use4");
    go("zoom19");
    wait(100);
    press("lock.s1");
    press("lock.s2");
    press("lock.s2");
    wait(300);
    EXPECT_EQ(room->flag("open1"), hook);
    EXPECT_EQ(view(), hook ? "zoom16" : "zoom19");
  }
  EXPECT_EQ(frameOf("chest"), 2);
  for (int n = 9; n <= 13; ++n) {
    press("chest.thing" + std::to_string(n));
    EXPECT_TRUE(room->holds(n)) << n;
  }
}

}  // namespace level7test
