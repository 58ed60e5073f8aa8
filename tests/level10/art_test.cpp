// Level 10's art: what its tables and classes reach, its 26 views, its strip and the order of
// the blocker.
#include "fixture.h"
#include "rooms/art_layout.h"
#include "rooms/lint.h"
#include "rooms/room_art.h"

namespace level10test {

// Hotspots 10 to 18 stand on the hub, which has hotspots of its own.
TEST_F(Level10, ArtHoldsEveryNameTheTablesAndClassesReach) {
  EXPECT_EQ(roomkit::lintRoom(*this), std::vector<std::string>{});
  go("zoom2");
  for (int h = 10; h <= 18; ++h) EXPECT_TRUE(shown("hit" + std::to_string(h))) << h;
  EXPECT_EQ(roomkit::lintClasses(rt, "level10"), std::vector<std::string>{});
}

TEST_F(Level10, TheRoomHas26ViewsInFrameOrder) {
  roomkit::expectViewsInOrder(*room, {"bg1",    "zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom7",  "zoom8",
                                "zoom9",  "zoom10", "zoom11", "zoom12", "zoom14", "zoom15", "zoom16",
                                "zoom17", "zoom20", "zoom21", "zoom22", "zoom23", "zoom26", "zoom27",
                                "zoom28", "zoom29", "zoom30", "zoom31", "zoom32"});
}

// Icons 1 to 13 wait visible outside the window, 13 with its count text and 1 with its picture.
TEST_F(Level10, EveryIconIsVisibleFromTheStartOutsideTheWindow) {
  roomkit::expectIconsWaitOutsideTheWindow(*this, levels::l10::kItems);
  EXPECT_NE(at("storagedevice.stobj13.txt1"), nullptr);
  ASSERT_NE(clip("storagedevice.stobj1.obj1"), nullptr);
  EXPECT_EQ(clip("storagedevice.stobj1.obj1")->totalFrames(), 32);
}

// Views, hotspots and the back button below the blocker; the strip, arrows, count box and panel
// above it; stop_mc on top, hidden by the first start.
TEST_F(Level10, TheBlockerLiesBetweenTheViewsAndTheStripAndPanel) {
  roomkit::expectTheBlockerBetween(*this, {"hit1", "hit9", "back_btn"},
                                   {"storagedevice", "next_inv", "prev_inv", "nhit", "phit", "name_mc", "panel1", "stop_mc"});
}

// Every caption the player reads fits its box and stays clear of the object's children and of
// every other caption: on every view with each of its clips on every frame (the hub's own
// hotspots with them), in the open panel and on the strip's icons, at the start and with every
// lock, puzzle and use done and both clues read.
TEST_F(Level10, CaptionsStayClearAndChildrenInsideTheirObjects) {
  auto done = roomkit::numbered({"use", "open"}, 40);
  done.insert(done.end(), {"cl1", "cl2"});
  roomkit::expectCaptionsReadOnEveryFrame(*this, 1, levels::l10::kItems, {{}, done});
}

// The objects of each view (hotspots, buttons, close-ups, pictures, the back button) stand
// apart, at the start and with the room's work done.
TEST_F(Level10, ObjectsOfEachViewStandApart) {
  auto done = roomkit::numbered({"use", "open"}, 40);
  done.insert(done.end(), {"cl1", "cl2"});
  roomkit::expectViewObjectsApart(*this, {{}, done});
}

// Every dial and tile shows what it is set to on each of its frames, so that the clue can be
// matched by eye.
TEST_F(Level10, DialsAndTilesShowTheirValues) {
  roomkit::expectFramesReadApart(*this, {
      {"zoom5", {}, {"sol1q.s1", "sol1q.s2", "sol1q.s3"}},
      {"zoom23", {}, {"sol2q.s1", "sol2q.s2", "sol2q.s3"}},
  });
}

}  // namespace level10test
