// Level 8's object clips: their entry frames from the flags, the uses that animate them, the
// hand-overs of "zoom21", the game of "zoom35" and the exit.
#include <algorithm>

#include "fixture.h"

namespace level8test {

struct Level8Clips : Level8 {
  // Waits, a frame at a time, until the clip at `path` shows frame f (at most 5 s).
  bool waitFor(std::string_view path, int f) {
    for (int t = 0; t < 125 && frameOf(path) != f; ++t) wait(40);
    return frameOf(path) == f;
  }
  bool blocked() const { return shown("panel_stop_mc"); }
};

TEST_F(Level8Clips, EveryObjectEntersOnTheFrameItsFlagsGive) {
  struct Case {
    std::vector<const char*> flags;
    const char* view;
    const char* clip;
    int frame;
  } cases[] = {
      {{}, "zoom11", "place4", 1},
      {{"use4"}, "zoom11", "place4", 4},
      {{"use5"}, "zoom12", "place5", 24},
      {{"use6"}, "zoom13", "place6.place", 11},
      {{"use6", "use7"}, "zoom13", "place6.place", 21},
      {{"use6", "use7", "use8"}, "zoom13", "place6.place", 41},
      {{"use6", "use7", "use8", "th6"}, "zoom13", "place6.place", 42},
      {{"use6", "use7", "use8", "th6", "use9"}, "zoom13", "place6.place", 52},
      {{"open6"}, "zoom14", "box", 2},
      {{"open1"}, "zoom17", "box3", 2},
      {{"use13"}, "zoom22", "place13", 2},
      {{"use13", "use14"}, "zoom22", "place13.dia", 2},
      {{"use13", "use15"}, "zoom22", "place13", 3},
      {{"use16"}, "zoom30", "place16", 4},
      {{"use25"}, "zoom31", "place25.plr", 4},
      {{"use25"}, "zoom31", "place25.man", 3},
      {{"th27"}, "zoom31", "place25", 3},
      {{"th27", "open10"}, "zoom31", "place25", 4},
      {{"use17"}, "zoom33", "place17", 4},
      {{"use18"}, "zoom37", "place18", 2},
      {{"use10"}, "bg1", "man", 6},
      {{"use10", "use11"}, "bg1", "man", 7},
      {{"use10", "use11", "use12"}, "bg1", "man", 8},
      {{"open4"}, "zoom5", "photo", 2},
      {{"open5"}, "zoom7", "holder", 2},
  };
  for (auto& c : cases) {
    renew();
    for (auto* f : c.flags) room->setFlag(f);
    go(c.view, "zoom3");
    EXPECT_EQ(frameOf(c.clip), c.frame) << c.view << " " << c.clip << " " << c.flags.size();
  }
}

// Each use plays its clip to the frame that offers what it holds, behind the blocker.
TEST_F(Level8Clips, UsesPlayTheirClipsToTheirOpenFramesBehindTheBlocker) {
  struct Case {
    std::vector<const char*> flags;
    const char* view;
    int item;
    const char* spot;
    const char* clip;
    int last;
    const char* offered;  // the pick-up shown at the end
  } cases[] = {
      {{}, "zoom11", 11, "place4.hitstobj4", "place4", 4, "place4.thing8"},
      {{}, "zoom12", 8, "place5.hitstobj5", "place5", 24, "place5.thing22"},
      {{}, "zoom13", 23, "place6.hitstobj6", "place6.place", 11, "place6.place.hitstobj7"},
      {{"use6"}, "zoom13", 24, "place6.place.hitstobj7", "place6.place", 21, "place6.place.hitstobj8"},
      {{"use6", "use7"}, "zoom13", 25, "place6.place.hitstobj8", "place6.place", 41,
       "place6.place.thing6"},
      {{"use6", "use7", "use8", "th6"}, "zoom13", 10, "place6.place.hitstobj9", "place6.place", 52,
       "place6.place.thing12"},
      {{"use13", "use14"}, "zoom22", 17, "place13.hitstobj14", "place13", 3, "place13.thing4"},
      {{}, "zoom30", 12, "place16.hitstobj16", "place16", 4, "place16.zss1"},
      {{}, "zoom31", 10, "place25.plr.hitstobj25", "place25.plr", 4, "place25.plr.thing27"},
      {{}, "zoom33", 27, "place17.hitstobj17", "place17", 4, "place17.thing20"},
      {{}, "zoom20", 19, "place10.hitstobj10", "place10", 6, nullptr},
  };
  for (auto& c : cases) {
    renew();
    for (auto* f : c.flags) room->setFlag(f);
    give(c.item);
    go(c.view, "zoom3");
    use(c.item, c.spot);
    EXPECT_TRUE(blocked()) << c.clip;
    EXPECT_TRUE(waitFor(c.clip, c.last)) << c.clip;
    wait(40);
    EXPECT_FALSE(blocked()) << c.clip;
    if (c.offered) {
      EXPECT_TRUE(shown(c.offered)) << c.offered;
    }
  }
}

TEST_F(Level8Clips, UsedFigureForwardsToItsBack) {
  room->setFlag("use10");
  go("zoom20", "zoom3");
  EXPECT_EQ(view(), "zoom21");
}

// Spot 11 keeps item 9 and hands item 16 over; spot 12 takes it and hands item 17 over. A
// hand-over lost by leaving "zoom21" before its step comes with the next entry, once.
TEST_F(Level8Clips, TheFigureHandsItems16And17OverEvenWhenItsViewWasLeft) {
  give(9);
  go("zoom21");
  use(9, "place11.hitstobj11");
  wait(700);
  EXPECT_EQ(held(), (std::vector<int>{9, 16}));
  EXPECT_EQ(frameOf("place11"), 4);
  EXPECT_FALSE(blocked());
  use(9, "place11.hitstobj12");
  wait(700);
  EXPECT_EQ(held(), (std::vector<int>{16, 17}));
  EXPECT_EQ(frameOf("place11"), 7);

  for (const char* spot : {"place11.hitstobj11", "place11.hitstobj12"}) {
    renew();
    give(9);
    if (std::string(spot).ends_with("12")) {
      room->setFlag("use11");
      room->setFlag("th16");
    }
    go("zoom21");
    use(9, spot);
    go("bg1");  // left before the hand-over's step
    wait(700);
    const int item = std::string(spot).ends_with("11") ? 16 : 17;
    EXPECT_FALSE(room->holds(item)) << spot;
    go("zoom21");
    EXPECT_TRUE(room->holds(item)) << spot;
    go("zoom21");
    auto h = held();
    EXPECT_EQ(std::count(h.begin(), h.end(), item), 1) << spot;
  }
}

TEST_F(Level8Clips, TheBoxOfItem3OpensByItsOwnControl) {
  go("zoom17");
  click("box3.zss1");
  EXPECT_TRUE(room->flag("open1"));
  EXPECT_EQ(frameOf("box3"), 2);
  EXPECT_TRUE(tap("box3.thing3"));
  EXPECT_TRUE(room->holds(3));
}

// The uses of item 20 (and the taps after them) counted; a test frame that finds exactly five
// goes to the finale, spot 31 at any count.
TEST_F(Level8Clips, TheGameIsWonAtExactlyFiveUsesOrBySpot31) {
  struct Case {
    std::vector<const char*> taps;  // the first with item 20, the rest without
    bool won;
  } cases[] = {
      {{"hitstobj20", "hitstobj20", "hitstobj20", "hitstobj20", "hitstobj20"}, true},
      {{"hitstobj21", "hitstobj20", "hitstobj21", "hitstobj20", "hitstobj21"}, true},
      {{"hitstobj20", "hitstobj20", "hitstobj20", "hitstobj20"}, false},
      {{"hitstobj20", "hitstobj20", "hitstobj20", "hitstobj20", "hitstobj20", "hitstobj20"}, false},
      {{"hitstobj31"}, true},
      {{"hitstobj20", "hitstobj20", "hitstobj20", "hitstobj20", "hitstobj20", "hitstobj20",
        "hitstobj31"},
       true},
  };
  for (auto& c : cases) {
    renew();
    give(20);
    go("zoom35", "zoom3");
    for (std::size_t k = 0; k < c.taps.size(); ++k) {
      if (k == 0)
        use(20, c.taps[k]);
      else
        fire(c.taps[k]);
      wait(120);  // a new start while the sequence plays
    }
    EXPECT_EQ(room->fcount, static_cast<int>(c.taps.size()));
    EXPECT_FALSE(icon(20)->visible());
    wait(2000);
    EXPECT_EQ(view() == "zoom36", c.won) << c.taps.size();
    EXPECT_EQ(room->flag("open10"), c.won) << c.taps.size();
    EXPECT_FALSE(blocked());
  }
}

TEST_F(Level8Clips, TheFinaleRunsBehindTheBlocker) {
  give(20);
  go("zoom35", "zoom3");
  use(20, "hitstobj31");
  EXPECT_TRUE(waitFor("place20.pla", 53));
  EXPECT_TRUE(blocked());
  EXPECT_TRUE(waitFor("place20.pla", 66));
  EXPECT_FALSE(blocked());
  EXPECT_EQ(view(), "zoom35");
  wait(300);
  EXPECT_EQ(view(), "zoom36");
}

// Every entry once it is open requests an interstitial; the use itself requests none; its
// control ends the level a second later, once however often it is clicked.
TEST_F(Level8Clips, TheExitAdvertisesAtEveryEntryAndEndsTheLevelOnce) {
  give(14);
  go("zoom37", "zoom3");
  const int ads = shell->ads;
  use(14, "place18.hitstobj18");
  EXPECT_EQ(frameOf("place18"), 2);
  EXPECT_EQ(shell->ads, ads);
  go("zoom37", "zoom3");
  go("zoom37", "zoom3");
  EXPECT_EQ(shell->ads, ads + 2);
  click("place18.zss1");
  EXPECT_EQ(frameOf("place18.cir"), 2);
  wait(500);
  click("place18.zss1");
  wait(500);
  EXPECT_EQ(view(), "zoom38");
  wait(1000);
  EXPECT_EQ(shell->scores, 1);
}

// A panel's content keeps the frame it reached while the panel is closed, on any view; in
// item 4's drawer items 13 and 26 fit either socket order.
TEST_F(Level8Clips, PanelContentsKeepTheirFramesAndTheDrawerTakesEitherGemFirst) {
  struct Case {
    int item;
    const char* content;
  } cases[] = {{1, "panel1.content"}, {2, "panel2.content"}, {4, "panel4.objj"}};
  for (auto& c : cases) {
    const std::string k = std::to_string(c.item);
    give(c.item);
    select(c.item);
    wait(600);
    click(std::string(c.content) + ".zss1");
    click("panel" + k + ".close" + k);
    wait(600);
    go("zoom22", "zoom3");
    select(c.item);
    wait(600);
    EXPECT_EQ(frameOf(c.content), 2) << c.content;
    click("panel" + k + ".close" + k);
    wait(600);
  }
  for (int first : {13, 26}) {
    renew();
    const int second = first == 13 ? 26 : 13;
    give(4);
    give(first);
    give(second);
    select(4);
    wait(600);
    click("panel4.objj.zss1");
    use(first, "panel4.objj.hitstobj2");
    wait(300);
    EXPECT_EQ(frameOf("panel4.objj"), 4) << first;
    use(second, "panel4.objj.hitstobj3");
    wait(300);
    EXPECT_EQ(frameOf("panel4.objj"), 7) << first;
    EXPECT_EQ(frameOf("storagedevice.stobj4.obj4"), 7) << first;
    EXPECT_TRUE(shown("panel4.objj.thing10")) << first;
  }
}

}  // namespace level8test
