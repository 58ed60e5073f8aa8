// Level 8's room-wide art: what its tables reach, and what the second generation asks of a
// strip, its layers and its views.
#include "fixture.h"
#include "rooms/art_layout.h"
#include "rooms/lint.h"
#include "rooms/room_art.h"

namespace level8test {

// What the lint misses: hotspots 13 to 15, which it looks for on the room view but which stand
// on "zoom2" (see the hotspot test).
TEST_F(Level8, ArtHoldsEveryNameTheTablesAndClassesReach) {
  const std::vector<std::string> notYet{"bg1:hit13", "bg1:hit14", "bg1:hit15"};
  EXPECT_EQ(roomkit::lintRoom(*this), notYet);
  EXPECT_EQ(roomkit::lintClasses(rt, "level8"), std::vector<std::string>{});
}

TEST_F(Level8, TheRoomHas24ViewsInFrameOrder) {
  roomkit::expectViewsInOrder(*room, {"bg1",    "zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom7",
                                "zoom8",  "zoom11", "zoom12", "zoom13", "zoom14", "zoom15",
                                "zoom17", "zoom20", "zoom21", "zoom22", "zoom23", "zoom30",
                                "zoom31", "zoom33", "zoom35", "zoom36", "zoom37", "zoom38"});
}

// Icons 1 to 27 (15 too, which no item uses) wait visible outside the window; slots 6 to 30
// lie outside it too.
TEST_F(Level8, EveryIconIsVisibleFromTheStartOutsideTheWindow) {
  roomkit::expectIconsWaitOutsideTheWindow(*this, levels::l8::kItems);
  auto outside = roomkit::outsideTheWindow(*this);
  for (int s = 6; s <= 30; ++s) EXPECT_TRUE(outside(room->slot(s))) << s;
  for (int s = 1; s <= 5; ++s) EXPECT_FALSE(outside(room->slot(s))) << s;
}

TEST_F(Level8, IconsOneToSevenHoldTheirInspectedStates) {
  const std::pair<int, int> states[] = {{1, 2}, {2, 2}, {3, 3}, {4, 7}, {5, 2}, {6, 2}, {7, 2}};
  for (auto& [n, frames] : states) {
    auto* obj = clip("storagedevice.stobj" + std::to_string(n) + ".obj" + std::to_string(n));
    ASSERT_NE(obj, nullptr) << n;
    EXPECT_GE(obj->totalFrames(), frames) << n;
    EXPECT_EQ(obj->currentFrame(), 1) << n;
  }
}

// Views and their hotspots below the panels' blocker, with the back button; the strip, its
// arrows and the panels above it; stop_mc on top, hidden by the first start.
TEST_F(Level8, TheBlockerLiesBetweenTheViewsAndTheStripAndPanels) {
  auto depth = [&](std::string_view name) {
    auto* o = room->child(name);
    return o ? static_cast<int>(room->indexOf(o)) : -1;
  };
  const int blocker = depth("panel_stop_mc");
  ASSERT_GE(blocker, 0);
  for (auto name : {"hit1", "back_btn"}) EXPECT_LT(depth(name), blocker) << name;
  for (auto name :
       {"storagedevice", "next_inv", "prev_inv", "nhit", "phit", "panel1", "panel8", "stop_mc"})
    EXPECT_GT(depth(name), blocker) << name;
  EXPECT_FALSE(shown("stop_mc"));
  stage::show(at("panel_stop_mc"));
  touch("hit1");
  EXPECT_EQ(view(), "bg1");
  touch("back_btn");
  EXPECT_EQ(view(), "bg1");
}

// Every caption the player reads fits its box and stays clear of the object's children and of
// every other caption, on every view and in every open panel.
TEST_F(Level8, CaptionsStayClearAndChildrenInsideTheirObjects) {
  auto panel = [](const stage::DisplayObject& d) {
    return d.name().rfind("panel", 0) == 0 && d.name() != "panel_stop_mc";
  };
  room->setFlag("open10");  // hit15 shown on "zoom2"
  for (int f = 1; f <= room->totalFrames(); ++f) {
    room->gotoAndStop(f);
    wait(10);
    artlayout::expectCaptionsApart(artlayout::checkCaptions(room->currentLabel(), *room, panel));
  }
  for (int n = 1; n <= 8; ++n) {
    auto* p = at("panel" + std::to_string(n));
    ASSERT_NE(p, nullptr) << n;
    p->setPos(513, 330);
    stage::show(p);
    artlayout::expectCaptionsApart(artlayout::checkCaptions("panel" + std::to_string(n), *p));
    p->setPos(-1037, 330);
  }
}

}  // namespace level8test
