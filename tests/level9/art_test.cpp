// Level 9's art: what its tables and classes reach, its 25 views and its strip.
#include "fixture.h"
#include "rooms/art_layout.h"
#include "rooms/lint.h"
#include "rooms/room_art.h"

namespace level9test {

TEST_F(Level9, ArtHoldsEveryNameTheTablesAndClassesReach) {
  EXPECT_EQ(roomkit::lintRoom(*this), std::vector<std::string>{});
  EXPECT_EQ(roomkit::lintClasses(rt, "level9"), std::vector<std::string>{});
}

TEST_F(Level9, TheRoomHas25ViewsInFrameOrder) {
  roomkit::expectViewsInOrder(*room, {"bg1",    "zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom7",  "zoom8",
                                "zoom9",  "zoom10", "zoom11", "zoom12", "zoom13", "zoom14", "zoom15",
                                "zoom16", "zoom17", "zoom19", "zoom20", "zoom21", "zoom22", "zoom24",
                                "zoom26", "zoom27", "zoom28", "zoom31"});
}

// Icons 1 to 16 wait visible outside the window, 16 with its count text; slots 6 to 30 lie
// outside it too.
TEST_F(Level9, EveryIconIsVisibleFromTheStartOutsideTheWindow) {
  roomkit::expectIconsWaitOutsideTheWindow(*this, levels::l9::kItems);
  auto outside = roomkit::outsideTheWindow(*this);
  EXPECT_NE(at("storagedevice.stobj16.txt1"), nullptr);
  for (int s = 6; s <= 30; ++s) EXPECT_TRUE(outside(room->slot(s))) << s;
  const std::pair<int, int> states[] = {{1, 8}, {2, 2}, {3, 2}, {4, 2}, {5, 3}};
  for (auto& [n, frames] : states) {
    ASSERT_NE(state(n), nullptr) << n;
    EXPECT_GE(state(n)->totalFrames(), frames) << n;
  }
}

// Views and their hotspots below the panels' blocker, with the back button; the strip, its
// arrows and the panels above it; stop_mc on top, hidden by the first start.
TEST_F(Level9, TheBlockerLiesBetweenTheViewsAndTheStripAndPanels) {
  auto depth = [&](std::string_view name) {
    auto* o = room->child(name);
    return o ? static_cast<int>(room->indexOf(o)) : -1;
  };
  const int blocker = depth("panel_stop_mc");
  ASSERT_GE(blocker, 0);
  for (auto name : {"hit1", "hit16", "back_btn"}) EXPECT_LT(depth(name), blocker) << name;
  for (auto name :
       {"storagedevice", "next_inv", "prev_inv", "nhit", "phit", "panel1", "panel5", "stop_mc"})
    EXPECT_GT(depth(name), blocker) << name;
  EXPECT_FALSE(shown("stop_mc"));
  stage::show(at("panel_stop_mc"));
  touch("hit1");
  EXPECT_EQ(view(), "bg1");
}

// Every caption the player reads fits its box and stays clear of the object's children and of
// every other caption, on every view (each of its clips on every frame) and in every open panel.
TEST_F(Level9, CaptionsStayClearAndChildrenInsideTheirObjects) {
  auto panel = [](const stage::DisplayObject& d) {
    return d.name().rfind("panel", 0) == 0 && d.name() != "panel_stop_mc";
  };
  for (int f = 1; f <= room->totalFrames(); ++f) {
    room->gotoAndStop(f);
    wait(10);
    artlayout::expectCaptionsApart(artlayout::checkCaptions(room->currentLabel(), *room, panel));
  }
  for (int n = 1; n <= 5; ++n) {
    auto* p = at("panel" + std::to_string(n));
    ASSERT_NE(p, nullptr) << n;
    p->setPos(513, 330);
    stage::show(p);
    artlayout::expectCaptionsApart(artlayout::checkCaptions("panel" + std::to_string(n), *p));
    p->setPos(-1037, 330);
  }
}

}  // namespace level9test
