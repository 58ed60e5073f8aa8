// Level 7's art: what its tables and classes reach, the strip and its layers, every frame the
// clips are sent to, and captions a player can read.
#include "fixture.h"
#include "rooms/art_layout.h"
#include "rooms/lint.h"
#include "rooms/room_art.h"

namespace level7test {

TEST_F(Level7, ArtHoldsEveryNameTheTablesAndClassesReach) {
  EXPECT_EQ(roomkit::lintRoom(*this), std::vector<std::string>{});
  EXPECT_EQ(roomkit::lintClasses(rt, "level7"), std::vector<std::string>{});
}

TEST_F(Level7, TheRoomHas15ViewsInFrameOrder) {
  roomkit::expectViewsInOrder(*room, {"bg1",    "zoom2",  "zoom6",  "zoom7",  "zoom8",
                                "zoom10", "zoom11", "zoom12", "zoom14", "zoom15",
                                "zoom16", "zoom19", "zoom20", "zoom21", "zoom23"});
}

// Icons 1 to 13 wait visible outside the window; slots 6 to 30 lie outside it too.
TEST_F(Level7, EveryIconIsVisibleFromTheStartOutsideTheWindow) {
  roomkit::expectIconsWaitOutsideTheWindow(*this, levels::l7::kItems);
}

// The frames the code reaches: the clips' own, their children's (dials, buttons, lights, tiles,
// cells) and the icons' states.
TEST_F(Level7, DrivenClipsHaveTheirFrames) {
  struct Case {
    const char* view;
    std::initializer_list<const char*> flags;
    const char* path;
    int frames;
  } cases[] = {
      {"zoom6", {}, "place1", 7},           {"zoom11", {}, "place3", 3},
      {"zoom12", {}, "firpuz", 3},          {"zoom12", {"use3"}, "firpuz.s5", 6},
      {"zoom12", {"use3"}, "firpuz.ni1", 20}, {"zoom12", {"use3"}, "firpuz.ni2", 20},
      {"zoom12", {"use3"}, "firpuz.lk2", 2}, {"zoom15", {}, "place4", 4},
      {"zoom16", {}, "chest", 2},           {"zoom19", {}, "lock.s3", 3},
      {"zoom21", {}, "place7", 3},          {"zoom23", {}, "place5", 4},
      {"bg1", {}, "storagedevice.stobj1.obj1", 3}, {"bg1", {}, "storagedevice.stobj2.obj2", 2},
      {"bg1", {}, "panel1.bottle", 3},      {"bg1", {}, "panel2.note", 2},
      {"zoom21", {"use7", "use8", "use9", "use10", "use11"}, "place7.board.puz.s25", 6},
      {"zoom21", {"use7", "use8", "use9", "use10", "use11"}, "place7.board.puz.c25", 5},
  };
  for (const auto& c : cases) {
    renew();
    flags(c.flags);
    go(c.view);
    auto* k = clip(c.path);
    ASSERT_NE(k, nullptr) << c.path;
    EXPECT_GE(k->totalFrames(), c.frames) << c.path;
  }
}

// Views below the panels' blocker with the back button; the strip, its arrows and the panels
// above it; stop_mc on top, hidden by the first start.
TEST_F(Level7, TheBlockerLiesBetweenTheViewsAndTheStripAndPanels) {
  roomkit::expectTheBlockerBetween(*this, {"hit1", "back_btn"},
                                   {"storagedevice", "next_inv", "prev_inv", "nhit", "phit", "panel1", "panel2", "stop_mc"});
}

// Every caption the player reads fits its box and stays clear of the object's children and of
// every other caption: on every view with each of its clips on every frame, in both open panels
// and on the strip's icons, at the start, with the board running and near the end.
TEST_F(Level7, CaptionsStayClearAndChildrenInsideTheirObjects) {
  roomkit::expectCaptionsReadOnEveryFrame(
      *this, 2, levels::l7::kItems,
      {{},
       {"use1", "use3", "use4", "use5", "use7", "use8", "use9", "use10", "use11"},
       {"use1", "use2", "use3", "open9", "open10", "open1", "use7", "use8", "use9", "use10", "use11", "open5"}});
}

// The objects of each view (hotspots, buttons, close-ups, pictures, the back button) stand
// apart, at the start and with the room's work done.
TEST_F(Level7, ObjectsOfEachViewStandApart) {
  roomkit::expectViewObjectsApart(*this, {{}, {"use1", "use2", "use3", "open9", "open10", "open1", "use7", "use8", "use9", "use10", "use11", "open5"}});
}

// Every dial and tile shows what it is set to on each of its frames, so that the clue can be
// matched by eye.
TEST_F(Level7, DialsAndTilesShowTheirValues) {
  roomkit::expectFramesReadApart(*this, {
      {"zoom12", {"use3"}, {"firpuz.s1", "firpuz.s2", "firpuz.s3", "firpuz.s4", "firpuz.s5"}},
      {"zoom19", {}, {"lock.s1", "lock.s2", "lock.s3"}},
  });
}

}  // namespace level7test
