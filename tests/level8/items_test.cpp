/*
 * Checks when level 8's items leave the inventory, when they stay with only their icon hidden, and
 * which flags record it. The tests put items in with give, then act through a panel's close
 * button, the back button, freefun1 and freefun2, or a use on a numbered spot. Afterwards they
 * read the held list, the icons and the flags. A spot acts only on its own view, so the tests show
 * that view before using an item.
 */
#include "fixture.h"

namespace level8test {

TEST_F(Level8, PanelsGiveTheirItemsBackUntilTheirReleaseHolds) {
  struct Case {
    int item, panel;
    std::vector<int> offered;  // all taken: the close releases the item
    const char* latch;
  } cases[] = {
      {1, 1, {11}, "fr1"},     {2, 2, {18}, "fr2"}, {3, 3, {19}, "fr3"}, {4, 4, {10}, "fr17"},
      {22, 8, {23, 24, 25}, "fr5"},
      {5, 5, {}, ""},          {6, 6, {}, ""},      {7, 7, {}, ""},
  };
  for (auto& c : cases) {
    renew();
    give(c.item);
    const std::string close = "panel" + std::to_string(c.panel) + ".close" + std::to_string(c.panel);
    // Gives all but the last offered item: of {23, 24, 25} only 23 and 24, so the first close must
    // still hand item 22 back. Writing k + 1 < size() also covers the empty list, where size() - 1
    // would wrap round to a huge unsigned value.
    for (std::size_t k = 0; k + 1 < c.offered.size(); ++k) give(c.offered[k]);
    select(c.item);
    EXPECT_TRUE(room->panelvar1) << c.item;
    click(close);
    EXPECT_TRUE(room->holds(c.item)) << c.item << ": not all offered items taken";
    EXPECT_TRUE(icon(c.item)->visible()) << c.item;
    // Items 5, 6 and 7 have no release by panel to check, and back() on their empty list would be
    // undefined.
    if (c.offered.empty()) continue;
    give(c.offered.back());
    select(c.item);
    click(close);
    EXPECT_FALSE(room->holds(c.item)) << c.item;
    EXPECT_TRUE(room->flag(c.latch)) << c.item;
  }
}

TEST_F(Level8, ThePuzzlesReleaseItems6And7) {
  give(6);
  give(7);
  room->freefun1();  // before the path puzzle is solved
  EXPECT_TRUE(room->holds(6));
  room->setFlag("open6");
  room->freefun1();
  room->freefun2();  // no gate
  EXPECT_TRUE(held().empty());
  EXPECT_TRUE(room->flag("fr10"));
  EXPECT_TRUE(room->flag("fr16"));
}

TEST_F(Level8, BeforeTheWinBackShowsIcon20AndResetsTheCountAfterItReleases20And5) {
  stage::hide(icon(20));
  room->fcount = 3;
  room->showView("zoom3");
  press("back_btn");
  EXPECT_TRUE(icon(20)->visible());  // also before item 20 was ever taken
  EXPECT_EQ(room->fcount, 0);
  give(20);
  // Item 9 is the bystander: it must outlast both presses.
  give(9);
  room->setFlag("open10");
  room->showView("zoom3");
  press("back_btn");
  EXPECT_EQ(held(), std::vector<int>{9});
  EXPECT_TRUE(room->flag("fr14"));
  EXPECT_FALSE(room->flag("fr13"));  // item 5 not held yet
  give(5);
  // The last press left "zoom3", so it is entered again. Item 5 was missing then and fr13 stayed
  // unset, which lets this later press release it.
  room->showView("zoom3");
  press("back_btn");
  EXPECT_EQ(held(), std::vector<int>{9});
  EXPECT_TRUE(room->flag("fr13"));
}

TEST_F(Level8, TakingItem12ShowsIcon10AgainOnce) {
  give(10);
  room->showView("zoom13");
  useAt(10, 9);  // hides icon 10, the item keeping its slot
  take(12);
  EXPECT_TRUE(room->flag("fr11"));
  EXPECT_TRUE(icon(10)->visible());
  // Hidden by hand so that a second showing would be noticed: with fr11 set, the next take must
  // leave the icon alone.
  stage::hide(icon(10));
  take(13);
  EXPECT_FALSE(icon(10)->visible());
}

TEST_F(Level8, Item10OnSpot9KeepsItsSlotWithItsIconHidden) {
  give(10);
  give(11);
  room->showView("zoom13");
  useAt(10, 9);
  EXPECT_EQ(held(), (std::vector<int>{10, 11}));
  EXPECT_FALSE(icon(10)->visible());
  EXPECT_TRUE(room->flag("use9"));
}

TEST_F(Level8, Item9StaysAfterSpot11AndLeavesAtSpot12) {
  give(9);
  room->showView("zoom21");
  useAt(9, 11);
  EXPECT_TRUE(room->holds(9));
  useAt(9, 12);
  EXPECT_FALSE(room->holds(9));
  EXPECT_TRUE(room->flag("use11"));
  EXPECT_TRUE(room->flag("use12"));
}

TEST_F(Level8, Spot14TakesItems16And17InEitherOrderOneRuleAUse) {
  for (auto order : {std::pair{16, 17}, std::pair{17, 16}}) {
    renew();
    give(16);
    give(17);
    room->showView("zoom22");
    useAt(order.first, 14);
    EXPECT_TRUE(room->flag("use14"));
    EXPECT_FALSE(room->flag("use15"));
    EXPECT_EQ(held(), std::vector<int>{order.second});
    // The same spot now finds use14 set and sets use15 instead, whichever item came first.
    useAt(order.second, 14);
    EXPECT_TRUE(room->flag("use15"));
    EXPECT_TRUE(held().empty());
  }
}

TEST_F(Level8, AUseOnTheRightSpotNumberOnAnotherViewOnlyDeselects) {
  give(19);
  room->showView("bg1");  // the room view's copy of place10 carries spot 10 as well
  useAt(19, 10);
  EXPECT_TRUE(room->holds(19));
  EXPECT_FALSE(room->flag("use10"));
  // No dummy is left, so the failed use has dropped the selection.
  EXPECT_EQ(room->dummy(), nullptr);
}

// The game on "zoom35": item 20 starts it, then taps alone carry on.
TEST_F(Level8, TheGameNeedsItem20OnceAndThenTakesTapsAlone) {
  give(20);
  room->showView("zoom35");
  fire("hitstobj21");
  EXPECT_EQ(room->fcount, 0);  // nothing before the first use with the item
  use(20, "hitstobj21");
  EXPECT_EQ(frameOf("place20.pla"), 41);
  EXPECT_EQ(room->fcount, 1);
  EXPECT_FALSE(icon(20)->visible());
  EXPECT_TRUE(room->holds(20));
  EXPECT_TRUE(room->flag("use20"));
  struct Case {
    const char* spot;
    int frame;
  } cases[] = {{"hitstobj20", 18}, {"hitstobj21", 35}, {"hitstobj31", 52}};
  for (auto& c : cases) {
    fire(c.spot);
    EXPECT_EQ(frameOf("place20.pla"), c.frame) << c.spot;
  }
  EXPECT_EQ(room->fcount, 4);
  // Item 20 can still be used with its icon hidden, and that use counts like a tap: 4 becomes 5.
  use(20, "hitstobj31");
  EXPECT_EQ(frameOf("place20.pla"), 52);
  EXPECT_EQ(room->fcount, 5);
}

}  // namespace level8test
