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
  auto outside = roomkit::outsideTheWindow(*this);
  for (int s = 6; s <= 30; ++s) EXPECT_TRUE(outside(room->slot(s))) << s;
  for (int s = 1; s <= 5; ++s) EXPECT_FALSE(outside(room->slot(s))) << s;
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
  auto depth = [&](std::string_view name) {
    auto* o = room->child(name);
    return o ? static_cast<int>(room->indexOf(o)) : -1;
  };
  const int blocker = depth("panel_stop_mc");
  ASSERT_GE(blocker, 0);
  for (auto name : {"hit1", "back_btn"}) EXPECT_LT(depth(name), blocker) << name;
  for (auto name : {"storagedevice", "next_inv", "prev_inv", "nhit", "phit", "panel1", "panel2", "stop_mc"})
    EXPECT_GT(depth(name), blocker) << name;
  EXPECT_FALSE(shown("stop_mc"));
}

// Every caption the player reads fits its box and stays clear of the object's children and of
// every other caption, on every view in each state of its clips, and in both open panels.
TEST_F(Level7, CaptionsStayClearAndChildrenInsideTheirObjects) {
  auto panel = [](const stage::DisplayObject& d) {
    return d.name().rfind("panel", 0) == 0 && d.name() != "panel_stop_mc";
  };
  const std::initializer_list<const char*> states[] = {
      {}, {"use1", "use3", "use4", "use5", "use7", "use8", "use9", "use10", "use11"},
      {"use1", "use2", "use3", "open9", "open10", "open1", "use7", "use8", "use9", "use10", "use11", "open5"}};
  for (const auto& s : states) {
    renew();
    flags(s);
    for (int f = 1; f <= room->totalFrames(); ++f) {
      room->gotoAndStop(f);
      wait(10);
      artlayout::expectCaptionsApart(artlayout::checkCaptions(room->currentLabel(), *room, panel));
    }
  }
  for (int n = 1; n <= 2; ++n) {
    auto* p = at("panel" + std::to_string(n));
    ASSERT_NE(p, nullptr) << n;
    p->setPos(513, 330);
    stage::show(p);
    artlayout::expectCaptionsApart(artlayout::checkCaptions("panel" + std::to_string(n), *p));
    p->setPos(-1037, 330);
  }
}

}  // namespace level7test
