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
  EXPECT_NE(at("storagedevice.stobj16.txt1"), nullptr);
  const std::pair<int, int> states[] = {{1, 8}, {2, 2}, {3, 2}, {4, 2}, {5, 3}};
  for (auto& [n, frames] : states) {
    ASSERT_NE(state(n), nullptr) << n;
    EXPECT_GE(state(n)->totalFrames(), frames) << n;
  }
}

// Views and their hotspots below the panels' blocker, with the back button; the strip, its
// arrows and the panels above it; stop_mc on top, hidden by the first start.
TEST_F(Level9, TheBlockerLiesBetweenTheViewsAndTheStripAndPanels) {
  roomkit::expectTheBlockerBetween(*this, {"hit1", "hit16", "back_btn"},
                                   {"storagedevice", "next_inv", "prev_inv", "nhit", "phit", "panel1", "panel5", "stop_mc"});
  stage::show(at("panel_stop_mc"));
  touch("hit1");
  EXPECT_EQ(view(), "bg1");
}

// Every caption the player reads fits its box and stays clear of the object's children and of
// every other caption: on every view with each of its clips on every frame, in every open panel
// and on the strip's icons, at the start and with every lock, puzzle and use done.
TEST_F(Level9, CaptionsStayClearAndChildrenInsideTheirObjects) {
  roomkit::expectCaptionsReadOnEveryFrame(*this, 5, levels::l9::kItems, {{}, roomkit::numbered({"use", "open"}, 40)});
}

// The objects of each view (hotspots, buttons, close-ups, pictures, the back button) stand
// apart, at the start and with the room's work done.
TEST_F(Level9, ObjectsOfEachViewStandApart) {
  roomkit::expectViewObjectsApart(*this, {{}, roomkit::numbered({"use", "open"}, 40)});
}

// Every dial and tile shows what it is set to on each of its frames, so that the clue can be
// matched by eye.
TEST_F(Level9, DialsAndTilesShowTheirValues) {
  roomkit::expectFramesReadApart(*this, {
      {"zoom8", {}, {"sop1.s1", "sop1.s2", "sop1.s3"}},
      {"zoom13", {}, {"sop2.s1", "sop2.s2", "sop2.s3", "sop2.s4", "sop2.s5", "sop2.s6", "sop2.s7", "sop2.s8", "sop2.s9"}},
      {"zoom15", {}, {"sop3.s1", "sop3.s2", "sop3.s3", "sop3.s4"}},
      {"zoom28", {}, {"sop4.s1", "sop4.s2", "sop4.s3", "sop4.s4"}},
  });
}

}  // namespace level9test
