#include "fixture.h"

#include "rooms/checks.h"

namespace enginetest {

TEST_F(Tiny, FirstStartEmptiesTheStripStartsTheClockAndDisablesBothArrows) {
  EXPECT_TRUE(room->gamestart);
  EXPECT_EQ(room->dummy(), nullptr);
  for (int i = 1; i <= 30; ++i) {
    EXPECT_EQ(freeOf(i), 0) << i;
    EXPECT_EQ(objectId(i), 0) << i;
  }
  for (const char* a : {"next_inv", "prev_inv"}) EXPECT_DOUBLE_EQ(at(a)->alpha(), 0.58);
  EXPECT_TRUE(shown("nhit"));
  EXPECT_TRUE(shown("phit"));
  EXPECT_EQ(shell->clocks, 1);
  EXPECT_EQ(shell->levels, std::vector<int>{kLevel});
  EXPECT_FALSE(shown("back_btn"));
}

// The first start clears the glow of markers 1 to startGlow and records the places of slots 1
// to freeSearch; every icon answers taps with the hand cursor, outside the tab order.
TEST_F(Tiny, FirstStartClearsTheEarlyMarkersGlowAndArmsEveryIcon) {
  cfg.strip.startGlow = 3;
  cfg.startDelay = 20;
  renew();  // 10 ms in: not started yet
  ASSERT_FALSE(room->gamestart);
  for (int i = 1; i <= 5; ++i) slot(i)->filters = {engine::Room::glow1};
  wait(10);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(glows(slot(i)), i > 3) << i;
  for (int i = 1; i <= 30; ++i) EXPECT_DOUBLE_EQ(room->inventory.xpos[i], slot(i)->x()) << i;
  for (int n = 1; n <= 37; ++n) {
    EXPECT_TRUE(icon(n)->buttonMode) << n;
    EXPECT_FALSE(icon(n)->tabEnabled) << n;
  }
}

TEST_F(Tiny, ReenteringTheRoomViewStartsNoSecondClockButHidesTheBlockers) {
  takeAll({1, 2});
  room->showView("zoom4");
  stage::show(at("stop_mc"));
  stage::show(at("panel_stop_mc"));
  shell->ophide = true;
  room->showView("bg1");
  EXPECT_TRUE(shown("stop_mc"));  // 10 ms later, not at once
  wait(10);
  EXPECT_FALSE(shown("stop_mc"));
  EXPECT_FALSE(shown("panel_stop_mc"));
  EXPECT_FALSE(shell->ophide);
  EXPECT_EQ(shell->clocks, 1);
  EXPECT_EQ(held(), (std::vector<int>{1, 2}));
}

TEST_F(Tiny, AFreshRoomStartsEmpty) {
  take(4);
  room->setFlag("open3");
  renew();
  EXPECT_TRUE(room->flags.table().empty());
  EXPECT_TRUE(held().empty());
  EXPECT_EQ(shell->clocks, 2);
}

TEST_F(Tiny, HotspotsOpenTheirViewsAndBackReturnsToTheRoomView) {
  roomkit::expectHotspotsLeadToTheirViews(*this, {"", "zoom1", "zoom2", "zoom4", "zoom5"});
}

TEST_F(Tiny, AViewButtonLeadsOnAndBackReturnsToTheRoomView) {
  roomkit::expectViewButtonLeadsOn(*this, "hit2", "zd", "zoom3");
}

TEST_F(Tiny, NamesWithoutTheirNumberOrChildrenThatAreNotThereChangeNothing) {
  stage::Event e{stage::Ev::PointerDown, nullptr, nullptr};
  room->backfun(e);
  EXPECT_EQ(view(), "bg1");
  for (const char* n : {"hit0", "hit5", "hit", "hitx"}) {
    send<&engine::Room::hitfun>(named(n));
    EXPECT_EQ(view(), "bg1") << n;
  }
  take(1);
  send<&engine::Room::selectfun>(named("stobj"));
  EXPECT_EQ(room->dummy(), nullptr);
  send<&engine::Room::selectfun>(named("stobj99"));  // an icon in no slot: no slot glows
  EXPECT_FALSE(glows(slot(1)));
  send<&engine::Room::addstoragefunction>(named("thing"));
  send<&engine::Room::addstoragefunction>(named("thing99"));
  EXPECT_EQ(held(), std::vector<int>{1});
  select(1);
  send<&engine::Room::hitobject>(named("hitstobj"));
  EXPECT_EQ(room->dummy(), nullptr);
  EXPECT_FALSE(room->freefun(99));
  EXPECT_EQ(held(), std::vector<int>{1});
}

TEST_F(Tiny, TenEntriesOfTheRoomViewLeaveOneHandlerOnBackAndArrows) {
  for (int i = 0; i < 10; ++i) {
    tap("hit4");
    tap("back_btn");
  }
  takeAll({1, 2, 3, 4, 5, 6});
  room->showView("zoom4");
  room->showView("zoom5");  // two entries on the stack
  tap("back_btn");
  EXPECT_EQ(room->backarray.size(), 1u);  // one pop per tap
  EXPECT_EQ(view(), "bg1");
  tap("next_inv");
  EXPECT_EQ(room->inventory.scount1, 1);  // one page per tap
}

// The back button sets its own alpha to 1 first where the room says so.
TEST_F(Tiny, BackSetsTheButtonsAlphaOnlyWhereTheRoomSaysSo) {
  for (bool sets : {false, true}) {
    cfg.backSetsAlpha = sets;
    renew();
    tap("hit1");
    at("back_btn")->setAlpha(0.3);
    tap("back_btn");
    EXPECT_DOUBLE_EQ(at("back_btn")->alpha(), sets ? 1 : 0.3) << sets;
  }
}

}  // namespace enginetest
