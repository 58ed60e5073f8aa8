#include "fixture.h"

namespace enginetest {

struct Panels : Level3 {
  void close(int n) {
    auto* c = room->find("panel" + std::to_string(n) + ".close" + std::to_string(n));
    ASSERT_NE(c, nullptr);
    stage::Event e{stage::Ev::Click, c, c};
    c->fire(e);
    rt.sched().flush();
  }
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
  auto* panel = room->child("panel1");
  EXPECT_FALSE(icon(3)->visible());
  EXPECT_TRUE(room->flag("open3"));
  EXPECT_TRUE(shell->ophide);
  EXPECT_TRUE(room->child("panel_stop_mc")->visible());
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(room->dummy(), nullptr);
  EXPECT_TRUE(room->panelvar1);
  EXPECT_TRUE(glows(slot(2)));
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
  EXPECT_FALSE(room->child("panel_stop_mc")->visible());
  wait(1000);
  EXPECT_DOUBLE_EQ(room->child("panel1")->x(), 594.15);
  EXPECT_DOUBLE_EQ(room->child("panel1")->y(), 1406.3);
  EXPECT_EQ(held(), (std::vector<int>{1, 3}));
}

TEST_F(Panels, ClosingAfterTheResultConsumesTheItemOnce) {
  takeAll({3, 1, 2});
  tap(icon(3));
  take(4);
  close(1);
  EXPECT_FALSE(icon(3)->visible());
  EXPECT_EQ(held(), (std::vector<int>{1, 2, 4}));
  EXPECT_TRUE(room->flag("fr1"));
  close(1);
  EXPECT_EQ(held(), (std::vector<int>{1, 2, 4}));
}

// Every panel of the room, opened by a tap on its item and closed by a tap on its close control
// where it has slid in: its gate is set at the opening, and its item comes back until the
// result is taken, then leaves once under its latch.
TEST_F(Panels, EachPanelOpensForItsItemAndConsumesItOnceItsResultIsTaken) {
  struct Case {
    int panel, item;
    const char* gate;
    const char* result;
    const char* latch;
  } cases[] = {{1, 3, "open3", "th4", "fr1"},   {2, 9, "", "th18", "fr2"},
               {3, 21, "", "th22", "fr3"},      {4, 22, "", "th23", "fr4"},
               {5, 25, "open30", "th26", "fr5"}, {6, 26, "", "th27", "fr6"},
               {7, 35, "", "th36", "fr7"},      {8, 31, "vt1", "th37", "fr8"}};
  for (auto& c : cases) {
    room = makeRoom();
    takeAll({c.item, 1});
    auto* panel = room->child("panel" + std::to_string(c.panel));
    auto* control = room->find("panel" + std::to_string(c.panel) + ".close" + std::to_string(c.panel));
    ASSERT_NE(control, nullptr) << c.panel;
    for (bool taken : {false, true}) {
      if (taken) room->setFlag(c.result);
      tap(icon(c.item));
      EXPECT_TRUE(room->panelvar1) << c.panel;
      EXPECT_FALSE(icon(c.item)->visible()) << c.panel;
      EXPECT_EQ(room->flag(c.gate), *c.gate != 0) << c.panel;
      wait(500);
      EXPECT_DOUBLE_EQ(panel->x(), 557) << c.panel;
      EXPECT_DOUBLE_EQ(panel->y(), 309) << c.panel;
      tap(control);
      EXPECT_FALSE(room->panelvar1) << c.panel;
      EXPECT_EQ(icon(c.item)->visible(), !taken) << c.panel;
      EXPECT_EQ(held(), (taken ? std::vector<int>{1} : std::vector<int>{c.item, 1})) << c.panel;
      EXPECT_EQ(room->flag(c.latch), taken) << c.panel;
      wait(1000);
    }
    for (auto& other : cases)
      EXPECT_EQ(room->flag(other.gate), other.panel == c.panel && *c.gate) << c.panel << " " << other.panel;
  }
}

TEST_F(Panels, WithAPanelOpenAnotherPanelItemIsOnlySelected) {
  takeAll({9, 21});
  tap(icon(9));
  tap(icon(21));
  EXPECT_EQ(room->dummy(), icon(21));
  EXPECT_TRUE(icon(21)->visible());
  EXPECT_FALSE(room->child("panel3")->visible());
}

TEST_F(Panels, RepeatedOpeningsKeepOneCloseHandler) {
  take(35);
  for (int i = 0; i < 3; ++i) {
    tap(icon(35));
    close(7);
  }
  take(36);
  tap(icon(35));
  ASSERT_TRUE(room->panelvar1);
  close(7);
  EXPECT_EQ(held(), std::vector<int>{36});
  EXPECT_TRUE(room->flag("fr7"));
  EXPECT_FALSE(room->panelvar1);
}

TEST_F(Panels, AReleaseDuringTheOpenPanelLeavesNoGhostIcon) {
  takeAll({3, 1});
  tap(icon(3));
  room->setFlag("open4");
  l3().freefun1();  // the lock solved while the panel is open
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
  ASSERT_LT(room->child("panel1")->y(), 1406.3);
  tap(icon(3));
  wait(500);
  auto* panel = room->child("panel1");
  EXPECT_DOUBLE_EQ(panel->x(), 557);
  EXPECT_DOUBLE_EQ(panel->y(), 309);
  wait(1000);
  EXPECT_DOUBLE_EQ(panel->y(), 309);
  EXPECT_TRUE(room->panelvar1);
}

}  // namespace enginetest
