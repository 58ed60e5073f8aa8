/*
 * Opens item panels by tapping strip icons, closes them with or without the result taken, and
 * checks strip, covers, flags and slide. Opening hides the item's icon but leaves the item in its
 * slot; closing decides by the result whether the icon comes back or the item is used up. Flags
 * and covers change at the tap, while the panel moves over time, so a slide may still be running
 * when the next tap comes.
 */
#include "fixture.h"

#include "rooms/checks.h"

namespace enginetest {

struct Panels : Tiny {
  bool anyGlow() {
    for (int i = 1; i <= 37; ++i)
      if (glows(icon(i)) || glows(slot(i))) return true;
    return false;
  }
};

TEST_F(Panels, SelectionMovesTheGlowAndNeverToggles) {
  takeAll({7, 2});
  tap(icon(7));
  tap(icon(2));
  // Item 7 was taken first and sits in slot 1, so moving the glow to item 2 must clear icon 7 and
  // slot 1.
  EXPECT_TRUE(glows(icon(2)) && glows(slot(2)));
  EXPECT_FALSE(glows(icon(7)) || glows(slot(1)));
  EXPECT_EQ(icon(2)->filters[0].blurX, 5);
  EXPECT_EQ(slot(2)->filters[0].strength, 5);
  EXPECT_EQ(icon(2)->filters, (std::vector<stage::Glow>{{0xFFFFFF, 1, 5, 5, 4, 4, false, false}}));
  EXPECT_EQ(slot(2)->filters, (std::vector<stage::Glow>{{0xFFFFFF, 1, 7, 7, 5, 5, false, false}}));
  tap(icon(2));
  EXPECT_EQ(room->dummy(), icon(2));
  EXPECT_EQ(room->num, 2);
}

TEST_F(Panels, SelectingAPanelItemOpensItsPanel) {
  takeAll({1, 3});
  tap(icon(3));
  auto* panel = at("panel1");
  EXPECT_FALSE(icon(3)->visible());
  EXPECT_TRUE(room->flag("open3"));
  EXPECT_TRUE(shell->ophide);
  EXPECT_TRUE(shown("panel_stop_mc"));
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(room->dummy(), nullptr);
  EXPECT_TRUE(room->panelvar1);
  EXPECT_TRUE(glows(slot(2)));
  // Halfway through the 500 ms slide the panel must lie strictly between its two places, whatever
  // the easing.
  wait(250);
  EXPECT_LT(panel->y(), 1406.3);
  EXPECT_GT(panel->y(), 309);
  wait(250);
  EXPECT_DOUBLE_EQ(panel->x(), 557);
  EXPECT_DOUBLE_EQ(panel->y(), 309);
  tap(icon(1));  // the strip stays usable above the panel's blocker
  EXPECT_EQ(room->dummy(), icon(1));
}

TEST_F(Panels, ClosingBeforeTheResultGivesTheItemBack) {
  takeAll({1, 3});
  tap(icon(3));
  wait(500);
  close(1);
  EXPECT_TRUE(icon(3)->visible());
  EXPECT_FALSE(anyGlow());
  EXPECT_FALSE(room->panelvar1);
  EXPECT_FALSE(shell->ophide);
  EXPECT_FALSE(shown("panel_stop_mc"));
  wait(1000);
  EXPECT_DOUBLE_EQ(at("panel1")->x(), 594.15);
  EXPECT_DOUBLE_EQ(at("panel1")->y(), 1406.3);
  EXPECT_EQ(held(), (std::vector<int>{1, 3}));
}

TEST_F(Panels, ClosingAfterTheResultConsumesTheItemOnce) {
  takeAll({3, 1, 2});
  tap(icon(3));
  take(4);
  // Taking item 4 set th4, the result of panel 1, so item 3 goes and the others move up. The
  // second close must not remove the item that now has slot 1.
  close(1);
  EXPECT_FALSE(icon(3)->visible());
  EXPECT_EQ(held(), (std::vector<int>{1, 2, 4}));
  EXPECT_TRUE(room->flag("fr1"));
  close(1);
  EXPECT_EQ(held(), (std::vector<int>{1, 2, 4}));
}

TEST_F(Panels, EachPanelOpensForItsItemAndConsumesItOnceItsResultIsTaken) {
  // A row gives the panel, its item, the flag set on opening (empty where none is named), the
  // result flags and the flag set once the item is consumed.
  roomkit::expectPanelsConsumeTheirItemOnceTheirResultIsTaken(
      *this,
      {{1, 3, "open3", {"th4"}, "fr1"}, {2, 9, "", {"th18"}, "fr2"}, {3, 21, "vt1", {"th22", "ct1"}, "fr3"}},
      {557, 309});
}

TEST_F(Panels, WithAPanelOpenAnotherPanelItemIsOnlySelected) {
  takeAll({9, 21});
  tap(icon(9));
  tap(icon(21));
  EXPECT_EQ(room->dummy(), icon(21));
  EXPECT_TRUE(icon(21)->visible());
  EXPECT_FALSE(shown("panel3"));
}

TEST_F(Panels, RepeatedOpeningsKeepOneCloseHandler) {
  take(9);
  for (int i = 0; i < 3; ++i) {
    tap(icon(9));
    close(2);
  }
  take(18);
  // The panel still opens with its result already held: the item is consumed at the close.
  tap(icon(9));
  ASSERT_TRUE(room->panelvar1);
  close(2);
  EXPECT_EQ(held(), std::vector<int>{18});
  EXPECT_TRUE(room->flag("fr2"));
  EXPECT_FALSE(room->panelvar1);
}

TEST_F(Panels, AReleaseDuringTheOpenPanelLeavesNoGhostIcon) {
  takeAll({3, 1});
  tap(icon(3));
  room->setFlag("open4");
  // Item 3 leaves the strip while its icon is hidden. The first close, without the result, must
  // not show that icon again; the second, with th4 set, must not remove another item in its place.
  room->freefun(1);  // the lock solved while the panel is open
  EXPECT_EQ(held(), std::vector<int>{1});
  take(2);  // now in slot 2, the slot item 3 had
  close(1);
  EXPECT_FALSE(icon(3)->visible());
  room->setFlag("th4");
  close(1);
  EXPECT_EQ(held(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(icon(2)->visible());
}

TEST_F(Panels, APanelReopenedDuringItsSlideOutTurnsBackAtOnce) {
  take(3);
  tap(icon(3));
  wait(500);
  close(1);
  wait(700);  // below the screen's edge by now, yet 300 ms short of its resting place
  ASSERT_LT(at("panel1")->y(), 1406.3);
  tap(icon(3));
  wait(500);
  auto* panel = at("panel1");
  EXPECT_DOUBLE_EQ(panel->x(), 557);
  EXPECT_DOUBLE_EQ(panel->y(), 309);
  // The way out had 300 ms left when the panel turned back; the longer wait shows that nothing of
  // it still pulls the panel down.
  wait(1000);
  EXPECT_DOUBLE_EQ(panel->y(), 309);
  EXPECT_TRUE(room->panelvar1);
}

// The slide's places and times are the room's own.
TEST_F(Panels, APanelSlidesToTheRoomsPlacesInTheRoomsTimes) {
  cfg.panelMotion = {.in = {400, 300}, .inMs = 200, .out = {400, 1500}, .outMs = 300};
  renew();
  take(3);
  tap(icon(3));
  wait(200);
  EXPECT_DOUBLE_EQ(at("panel1")->x(), 400);
  EXPECT_DOUBLE_EQ(at("panel1")->y(), 300);
  close(1);
  wait(300);
  EXPECT_DOUBLE_EQ(at("panel1")->y(), 1500);
}

}  // namespace enginetest
