// Level 10's art: what its tables and classes reach, its 26 views, its strip and the order of
// the blocker.
#include "fixture.h"
#include "rooms/art_layout.h"
#include "rooms/lint.h"
#include "rooms/room_art.h"

namespace level10test {

// The lint looks for every hotspot on the room view; hotspots 10 to 18 stand on the hub.
TEST_F(Level10, ArtHoldsEveryNameTheTablesAndClassesReach) {
  std::vector<std::string> hub;
  for (int h = 10; h <= 18; ++h) hub.push_back("bg1:hit" + std::to_string(h));
  EXPECT_EQ(roomkit::lintRoom(*this), hub);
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
// above it.
TEST_F(Level10, TheBlockerLiesBetweenTheViewsAndTheStripAndPanel) {
  auto depth = [&](std::string_view name) {
    auto* o = room->child(name);
    return o ? static_cast<int>(room->indexOf(o)) : -1;
  };
  const int blocker = depth("panel_stop_mc");
  ASSERT_GE(blocker, 0);
  for (auto name : {"hit1", "hit9", "back_btn"}) EXPECT_LT(depth(name), blocker) << name;
  for (auto name : {"storagedevice", "next_inv", "prev_inv", "nhit", "phit", "name_mc", "panel1",
                    "stop_mc"})
    EXPECT_GT(depth(name), blocker) << name;
}

}  // namespace level10test
