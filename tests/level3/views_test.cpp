#include <map>

#include "fixture.h"

namespace level3test {

struct Views : Room3 {
  // A new room whose view `label` is entered afresh with the flags set.
  void enter(const char* label, std::initializer_list<const char*> flags) {
    renew();
    for (const char* f : flags) room->setFlag(f);
    show("zoom2");
    show(label);
  }
  bool hotspotsOn() {
    int on = 0;
    for (int n = 1; n <= 27; ++n) on += room->child("hit", n)->buttonMode;
    EXPECT_TRUE(on == 0 || on == 27) << on << " of 27 hotspots on";
    return on == 27;
  }
};

std::string names(std::initializer_list<const char*> flags) {
  std::string s;
  for (const char* f : flags) s += std::string(f) + " ";
  return s;
}

// The room view switches its hotspots by the flags in its own order, later steps winning: the
// scene of item 21 over turns them on even after the window's use, the exit switch keeps them
// off; a tap on a switched-off hotspot leads nowhere.
TEST_F(Views, TheRoomViewsHotspotsFollowItsFlagsInOrder) {
  struct Case {
    std::initializer_list<const char*> flags;
    bool on;
  } cases[] = {
      {{}, true},
      {{"use24"}, false},
      {{"use24", "pan4"}, true},
      {{"open11"}, false},
      {{"ta2"}, true},
      {{"use24", "ta2"}, true},
      {{"use29", "cs"}, false},
      {{"ta2", "use24", "pan4", "use29", "cs"}, false},
  };
  for (auto& c : cases) {
    enter("bg1", c.flags);
    EXPECT_EQ(hotspotsOn(), c.on) << names(c.flags);
    press("hit4");
    EXPECT_EQ(room->currentLabel(), c.on ? "zoom5" : "bg1") << names(c.flags);
  }
}

// Restoring sends each clip through the frames its flags call for in turn, so the furthest state
// reached is what shows; a cue flag is consumed by the entry that starts its scene, except the
// fish bowl's cover, which the bowl sets again.
TEST_F(Views, EachViewShowsTheFurthestStateItsFlagsReach) {
  struct Case {
    const char* view;
    std::initializer_list<const char*> flags;
    std::map<std::string, int> frames;
    std::initializer_list<const char*> cleared;
  } cases[] = {
      {"bg1", {"use11"}, {{"place1", 3}}, {}},
      {"bg1", {"use11", "open9"}, {{"place1", 6}}, {}},
      {"bg1", {"use18", "use19", "pv4"}, {{"jar", 12}}, {}},
      {"bg1", {"ta6", "ta1", "ta5"}, {{"mirror", 5}}, {}},
      {"bg1", {"open5", "use1", "use2"}, {{"fishbowlbg", 8}}, {}},
      {"bg1", {"open11"}, {{"place3", 4}}, {"open11"}},
      {"bg1", {"ta2", "open15"}, {{"place3", 11}}, {}},
      {"bg1", {"use15", "open26"}, {{"box", 4}}, {}},
      {"bg1", {"open35", "open40"}, {{"greenbox", 3}, {"greenbox.bone", 2}}, {}},
      {"zoom3", {"open5"}, {{"fishbowl", 2}}, {}},
      {"zoom3", {"open5", "use1", "open2", "use2"}, {{"fishbowl", 8}}, {}},
      {"zoom9", {"ta6", "ta1"}, {{"mirror", 4}}, {}},
      {"zoom9", {"ta6", "ta1", "ta5", "th34"}, {{"mirror", 6}}, {}},
      {"zoom9", {"ta6", "ta1", "ta5", "th34", "use22"}, {{"mirror", 11}}, {}},
      {"zoom19", {"use11", "open9"}, {{"place1", 6}}, {}},
      {"zoom23", {"open12"}, {{"place4", 2}}, {"open12"}},
      {"zoom28", {"use15", "th25"}, {{"box", 3}}, {}},
      {"zoom28", {"use15", "th25", "open26"}, {{"box", 4}, {"box.puzzle.g1", 6}, {"box.puzzle.g4", 10}}, {}},
      {"zoom38", {"use18", "use19", "pv4"}, {{"jar", 12}}, {}},
      {"zoom39", {"pv3"}, {{"fire", 2}}, {"pv3"}},
  };
  for (auto& c : cases) {
    enter(c.view, c.flags);
    for (auto& [path, f] : c.frames) EXPECT_EQ(frameOf(path), f) << c.view << " " << names(c.flags) << path;
    for (const char* f : c.flags) {
      bool cleared = std::find(c.cleared.begin(), c.cleared.end(), std::string_view(f)) != c.cleared.end();
      EXPECT_EQ(room->flag(f), !cleared) << c.view << " " << names(c.flags) << f;
    }
  }
}

// Once the green box is open the room view's spot 24 is hidden and takes no item.
TEST_F(Views, TheOpenGreenBoxTakesSpot24OffTheRoomView) {
  enter("bg1", {"open35"});
  auto* spot = room->child("hitstobj24");
  EXPECT_FALSE(spot->visible());
  EXPECT_FALSE(spot->buttonMode);
  hold(36);
  press("storagedevice.stobj36");
  press("hitstobj24");
  EXPECT_FALSE(room->flag("use24"));
}

// A lid scene left by Back still takes the lid off and shows its barrel, open.
TEST_F(Views, ALidSceneLeftByBackStillReturnsToItsBarrelOpen) {
  hold(27);
  show("zoom32");
  press("storagedevice.stobj27");
  press("barrelb.hitstobj16");
  ASSERT_EQ(room->currentLabel(), "zoom33");
  press("back_btn");
  EXPECT_EQ(room->currentLabel(), "bg1");
  wait(800);
  EXPECT_TRUE(room->flag("pan1"));
  EXPECT_EQ(room->currentLabel(), "zoom32");
  EXPECT_EQ(frameOf("barrelb"), 2);
  EXPECT_TRUE(room->holds(27));
}

}  // namespace level3test
