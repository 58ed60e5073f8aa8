// Level 5's tables through play: hotspots, panels, releases, and the rules whose conditions a
// play-through would not show clearly.
#include <algorithm>

#include "fixture.h"
#include "rooms/checks.h"

namespace level5test {

TEST_F(Level5, HotspotsLeadToTheirViews) {
  roomkit::expectHotspotsLeadToTheirViews(
      *this, {"",       "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom5",  "zoom6",
              "zoom7",  "zoom8",  "zoom11", "zoom13", "zoom14", "zoom15", "zoom21",
              "zoom23", "zoom30", "zoom32", "zoom33", "zoom34", "zoom35", "zoom37"});
}

// Names without digits, and numbers the hotspot table has no entry for, lead nowhere.
TEST_F(Level5, HotspotNamesWithoutAnEntryDoNothing) {
  for (const char* name : {"hit", "hit0", "hit21", "hitx"}) {
    stage::Event e{stage::Ev::PointerDown, named(name), named(name)};
    e.currentTarget = e.target;
    room->hitfun(e);
    EXPECT_EQ(view(), "bg1") << name;
  }
}

TEST_F(Level5, PanelsConsumeTheirItemOnceTheirResultIsTaken) {
  roomkit::expectPanelsConsumeTheirItemOnceTheirResultIsTaken(
      *this,
      {{1, 5, "open2", {"th7", "th8"}, "fr1"},
       {2, 10, "", {"th12", "th13", "th14", "th15"}, "fr2"},
       {3, 11, "", {"th16", "th17", "th18"}, "fr3"},
       {4, 19, "", {"th26", "th27", "th28", "th29"}, "fr4"},
       {5, 12, "", {"th30"}, "fr5"},
       {6, 31, "", {"th35"}, "fr6"},
       {7, 36, "", {"th37"}, "fr7"},
       {8, 39, "", {"th40"}, "fr8"}},
      {557, 309});
}

TEST_F(Level5, ReleasesTakeTheirItemOnceAfterTheirGate) {
  roomkit::expectReleasesTakeTheirItemOnceAfterTheirGate(*this, {{2, "open3", "fr14", 5}, {3, "open8", "fr15", 9}});
}

// Closing panel 2 after drum 1's lock is solved shows item 10's icon at its frame 2 afresh, so
// the pictures of the items taken meanwhile are hidden.
TEST_F(Level5, ClosingPanel2AfterTheLockShowsTheIconAfresh) {
  take(10);
  room->setFlag("open8");
  room->icon(10)->setVisible(true);
  select(10);
  wait(500);
  clip("panel2.drum1")->gotoAndStop(3);
  EXPECT_EQ(frameOf("storagedevice.stobj10"), 2);
  EXPECT_TRUE(shown("storagedevice.stobj10.thing12"));
  tap("panel2.drum1.thing12");
  tap("panel2.close2");
  EXPECT_EQ(frameOf("storagedevice.stobj10"), 2);
  EXPECT_FALSE(shown("storagedevice.stobj10.thing12"));
  EXPECT_TRUE(shown("storagedevice.stobj10.thing13"));
}

// Panel 4's box takes items 20 to 23 only while it waits on frame 5, 7, 9 or 11: an item used
// during a step is only deselected, and the fourth item used in time reaches frame 13.
TEST_F(Level5, ThePanel4BoxTakesAnItemOnlyWhileItWaits) {
  for (int n : {19, 20, 21, 22, 23}) take(n);
  select(19);
  press("panel4.box.cm");
  wait(1200);
  ASSERT_EQ(frameOf("panel4.box"), 5);
  use(22, "panel4.box.hitstobj9");
  EXPECT_EQ(frameOf("panel4.box"), 6);
  EXPECT_EQ(frameOf("storagedevice.stobj19"), 6);
  use(20, "panel4.box.hitstobj9");  // during the step
  EXPECT_EQ(frameOf("panel4.box"), 6);
  EXPECT_TRUE(room->holds(20));
  EXPECT_EQ(room->dummy(), nullptr);
  for (int n : {20, 23, 21}) {
    wait(400);
    use(n, "panel4.box.hitstobj9");
  }
  wait(400);
  EXPECT_EQ(frameOf("panel4.box"), 13);
  EXPECT_EQ(held(), std::vector<int>{19});
  EXPECT_TRUE(shown("panel4.box.thing26"));
}

// A lock that holds a key takes no second one: the item stays held.
TEST_F(Level5, AFilledLockTakesNoSecondKey) {
  take(26);
  take(27);
  go("zoom21");
  use(26, "yellowbox.key1.hitstobj10");
  EXPECT_EQ(frameOf("yellowbox.key1"), 2);
  useAt(27, 10);
  EXPECT_TRUE(room->holds(27));
  EXPECT_EQ(frameOf("yellowbox.key1"), 2);
}

// Item 30 stays for five of its six uses, whatever their order, and leaves at the sixth.
TEST_F(Level5, Item30LeavesAtTheLastOfItsSixUses) {
  std::vector<int> spots{26, 16, 19, 14, 17, 15};
  for (int turn = 0; turn < 2; ++turn) {
    renew();
    take(30);
    for (std::size_t k = 0; k < spots.size(); ++k) {
      useAt(30, spots[k]);
      EXPECT_EQ(room->holds(30), k + 1 < spots.size()) << k;
    }
    std::reverse(spots.begin(), spots.end());
  }
}

// The fourth lock key turned, whichever it is, opens the yellow box 2400 ms later, hides the
// blocker and requests an advert.
TEST_F(Level5, TheFourthKeyTurnedOpensTheYellowBox) {
  for (int k : {1, 2, 4}) room->setFlag("use" + std::to_string(13 + k));
  room->setFlag("use12");
  take(30);
  go("zoom21");
  int ads = shell->ads;
  use(30, "yellowbox.key3.hitstobj16");
  EXPECT_TRUE(shown("stop_mc"));
  wait(2399);
  EXPECT_EQ(frameOf("yellowbox"), 1);
  wait(1);
  EXPECT_EQ(frameOf("yellowbox"), 2);
  EXPECT_FALSE(shown("stop_mc"));
  EXPECT_EQ(shell->ads, ads + 1);
  EXPECT_TRUE(shown("yellowbox.thing31"));
}

// The cage opens behind the blocker, so its view cannot be left with item 37 spent and the
// piece not offered; entered with item 37 used and the cage not open, it opens again.
TEST_F(Level5, TheCageOffersItsPieceOnceItem37IsUsed) {
  take(37);
  go("zoom32");
  use(37, "parrot.parrotcage.hitstobj27");
  EXPECT_TRUE(shown("stop_mc"));
  wait(400);
  EXPECT_EQ(frameOf("parrot.parrotcage"), 11);
  EXPECT_TRUE(shown("stop_mc"));
  wait(400);
  EXPECT_EQ(frameOf("parrot.parrotcage"), 12);
  EXPECT_FALSE(shown("stop_mc"));
  EXPECT_TRUE(room->flag("pan10"));

  renew();
  room->setFlag("use27");
  go("zoom32");
  EXPECT_EQ(frameOf("parrot.parrotcage"), 11);
  wait(400);
  EXPECT_EQ(frameOf("parrot.parrotcage"), 12);
  EXPECT_TRUE(room->flag("pan10"));
  EXPECT_TRUE(shown("parrot.parrotcage.thing38"));
}

// The nine pieces of item 14 share one slot and count up; the bowl takes them only once all nine
// are held, one per use, the count going down, the bowl and item 39's icon one frame on; the
// ninth use takes the item out.
TEST_F(Level5, TheBowlTakesTheNinePiecesOneByOne) {
  take(39);
  take(14);
  useAt(14, 23);
  EXPECT_EQ(room->gcout, 1);
  EXPECT_TRUE(room->holds(14));
  EXPECT_FALSE(room->flag("use23"));
  renew();
  roomkit::expectCountedPiecesShareOneSlotAndCountUp(*this, 39, 14, {14, 15, 17, 18, 24, 25, 33, 34, 38});
  select(39);
  auto* txt = room->findAs<stage::TextField>("storagedevice.stobj14.txt1");
  for (int k = 1; k <= 9; ++k) {
    use(14, "panel8.bowl.hitstobj23");
    EXPECT_EQ(frameOf("panel8.bowl"), 1 + k);
    EXPECT_EQ(frameOf("storagedevice.stobj39"), 1 + k);
    EXPECT_EQ(txt->text(), std::to_string(9 - k));
    EXPECT_EQ(room->holds(14), k < 9);
  }
  EXPECT_TRUE(shown("panel8.bowl.thing40"));
}

}  // namespace level5test
