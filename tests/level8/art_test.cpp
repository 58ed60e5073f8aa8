// Level 8's room-wide art: what its tables reach, and what the second generation asks of a
// strip, its layers and its views.
#include "fixture.h"
#include "rooms/art_layout.h"
#include "rooms/lint.h"
#include "rooms/room_art.h"

namespace level8test {

// Hotspots 13 to 15 stand on "zoom2", which has hotspots of its own.
TEST_F(Level8, ArtHoldsEveryNameTheTablesAndClassesReach) {
  EXPECT_EQ(roomkit::lintRoom(*this), std::vector<std::string>{});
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
  roomkit::expectTheBlockerBetween(*this, {"hit1", "back_btn"},
                                   {"storagedevice", "next_inv", "prev_inv", "nhit", "phit", "panel1", "panel8", "stop_mc"});
  stage::show(at("panel_stop_mc"));
  touch("hit1");
  EXPECT_EQ(view(), "bg1");
  touch("back_btn");
  EXPECT_EQ(view(), "bg1");
}

// Every caption the player reads fits its box and stays clear of the object's children and of
// every other caption: on every view with each of its clips on every frame (the beyond's own
// hotspots with them, hit15 once the game is won), in every open panel and on the strip's
// icons, at the start and with every lock, puzzle and use done.
TEST_F(Level8, CaptionsStayClearAndChildrenInsideTheirObjects) {
  roomkit::expectCaptionsReadOnEveryFrame(*this, 8, levels::l8::kItems, {{}, roomkit::numbered({"use", "open"}, 40)});
}

// The objects of each view (hotspots, buttons, close-ups, pictures, the back button) stand
// apart, at the start and with the room's work done.
TEST_F(Level8, ObjectsOfEachViewStandApart) {
  roomkit::expectViewObjectsApart(*this, {{}, roomkit::numbered({"use", "open"}, 40)});
}

// Every dial and tile shows what it is set to on each of its frames, so that the clue can be
// matched by eye.
TEST_F(Level8, DialsAndTilesShowTheirValues) {
  roomkit::expectFramesReadApart(*this, {
      {"zoom6", {}, {"lock.s1", "lock.s2", "lock.s3"}},
      {"zoom8", {}, {"tiles.s1", "tiles.s2", "tiles.s3", "tiles.s4", "tiles.s5", "tiles.s6", "tiles.s7", "tiles.s8", "tiles.s9"}},
  });
}

}  // namespace level8test
