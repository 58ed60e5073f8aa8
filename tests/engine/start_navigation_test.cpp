#include "fixture.h"

namespace enginetest {

TEST_F(Level3, FirstStartEmptiesTheStripStartsTheClockAndDisablesBothArrows) {
  EXPECT_TRUE(room->gamestart);
  EXPECT_EQ(room->dummy(), nullptr);
  for (int i = 1; i <= 30; ++i) {
    EXPECT_EQ(freeOf(i), 0) << i;
    EXPECT_EQ(objectId(i), 0) << i;
  }
  for (const char* a : {"next_inv", "prev_inv"}) EXPECT_DOUBLE_EQ(room->child(a)->alpha(), 0.58);
  EXPECT_TRUE(room->child("nhit")->visible());
  EXPECT_TRUE(room->child("phit")->visible());
  EXPECT_EQ(shell->clocks, 1);
  EXPECT_EQ(shell->levels, std::vector<int>{3});
  EXPECT_FALSE(room->child("back_btn")->visible());
}

TEST_F(Level3, ReenteringTheRoomViewStartsNoSecondClockButHidesTheBlockers) {
  takeAll({1, 2});
  room->showView("zoom5");
  stage::show(room->child("stop_mc"));
  stage::show(room->child("panel_stop_mc"));
  shell->ophide = true;
  room->showView("bg1");
  EXPECT_TRUE(room->child("stop_mc")->visible());  // 10 ms later, not at once
  wait(10);
  EXPECT_FALSE(room->child("stop_mc")->visible());
  EXPECT_FALSE(room->child("panel_stop_mc")->visible());
  EXPECT_FALSE(shell->ophide);
  EXPECT_EQ(shell->clocks, 1);
  EXPECT_EQ(held(), (std::vector<int>{1, 2}));
}

TEST_F(Level3, AFreshRoomStartsEmpty) {
  take(4);
  room->setFlag("open3");
  room = makeRoom();
  EXPECT_TRUE(room->flags.table().empty());
  EXPECT_TRUE(held().empty());
  EXPECT_EQ(shell->clocks, 2);
}

TEST_F(Level3, HotspotsOpenTheirViewsAndBackReturnsToTheRoomView) {
  struct Case {
    int hotspot;
    const char* view;
  } cases[] = {{1, "zoom10"},  {2, "zoom2"},   {3, "zoom3"},   {4, "zoom5"},   {5, "zoom6"},
               {6, "zoom9"},   {7, "zoom7"},   {8, "zoom8"},   {9, "zoom11"},  {10, "zoom12"},
               {11, "zoom13"}, {12, "zoom14"}, {13, "zoom15"}, {14, "zoom16"}, {15, "zoom17"},
               {16, "zoom18"}, {17, "zoom19"}, {18, "zoom20"}, {19, "zoom22"}, {20, "zoom25"},
               {21, "zoom28"}, {22, "zoom35"}, {23, "zoom32"}, {24, "zoom38"}, {25, "zoom41"},
               {26, "zoom46"}, {27, "zoom23"}};
  for (auto& c : cases) {
    tapName("hit" + std::to_string(c.hotspot));
    EXPECT_EQ(view(), c.view) << c.hotspot;
    EXPECT_TRUE(room->child("back_btn")->visible()) << c.hotspot;
    tapName("back_btn");
    EXPECT_EQ(view(), "bg1");
    EXPECT_FALSE(room->child("back_btn")->visible());
    EXPECT_TRUE(room->backarray.empty());
  }
}

TEST_F(Level3, ViewButtonOfZoom28LeadsToZoom29AndBackToTheRoomView) {
  tapName("hit21");
  tapName("zd2");
  EXPECT_EQ(view(), "zoom29");
  tapName("back_btn");
  EXPECT_EQ(view(), "bg1");
  EXPECT_EQ(room->backarray.size(), 1u);  // zoom28's entry stays; it holds "bg1" too
}

TEST_F(Level3, NamesWithoutTheirNumberOrChildrenThatAreNotThereChangeNothing) {
  stage::Event e{stage::Ev::PointerDown, nullptr, nullptr};
  room->backfun(e);
  EXPECT_EQ(view(), "bg1");
  for (const char* n : {"hit0", "hit28", "hit", "hitx"}) {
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

TEST_F(Level3, TenEntriesOfTheRoomViewLeaveOneHandlerOnBackAndArrows) {
  for (int i = 0; i < 10; ++i) {
    tapName("hit4");
    tapName("back_btn");
  }
  takeAll({1, 2, 3, 4, 5, 6});
  room->showView("zoom5");
  room->showView("zoom6");  // two entries on the stack
  tapName("back_btn");
  EXPECT_EQ(room->backarray.size(), 1u);  // one pop per tap
  EXPECT_EQ(view(), "bg1");
  tap(room->child("next_inv"));
  EXPECT_EQ(room->scount1, 1);  // one page per tap
}

}  // namespace enginetest
