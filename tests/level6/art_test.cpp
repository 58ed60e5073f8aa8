// Level 6's placeholder art: the frames the code sends its clips to, the strip's window, and a
// layout a player can read and tap on every view at every stage.
#include "fixture.h"
#include "rooms/room_art.h"

namespace level6test {

// Every clip the code drives has the frames it sends the clip to.
TEST_F(Level6, DrivenClipsHaveTheirFrames) {
  auto lib = rt.library("level6");
  const std::pair<const char*, int> frames[] = {
      {"level6", 21}, {"brl2copy5_2284", 2}, {"fghgfh_2168", 2}, {"flr_2285", 6},
      {"vhghjhg_2119", 6}, {"steeldr_2281", 7}, {"gfhjj_2129", 2}, {"l6_steellock", 8},
      {"l6_zoomlock", 7}, {"door_2286", 5}, {"cccghhg_2133", 5}, {"_1head_2137", 11},
      {"l6_headpic", 11}, {"HFGB_2287", 2}, {"cvnbvn_2151", 2}, {"l6_dialpic3", 3},
      {"l6_dial3", 3}, {"l6_dial4", 4}, {"blckboxcopy3_2289", 4}, {"cfghjghj_2196", 4},
      {"fvgfdgvcopy2_2290", 2}, {"vnvgbhjhg_2207", 2}, {"steelcopy2_2291", 3},
      {"bhjkljk_2171", 3}, {"skill_2173", 3}, {"skillcopy_2177", 4}, {"skillcopy2_2180", 4},
      {"l6_face1_pic", 3}, {"l6_face2_pic", 4}, {"l6_face3_pic", 4}, {"hjkl_2293", 2},
      {"vjhkjkjhk_2186", 2}, {"btacopy_2123", 7}, {"bta_2307", 7}, {"dfgdfgf_2261", 2},
      {"sfdgdfg_2266", 4}, {"cmps_2278", 86}, {"cmps_2202", 20}, {"lamp_2294", 20},
      {"l6_icon4", 2}, {"l6_icon6", 4}};
  for (auto& [s, n] : frames) {
    ASSERT_NE(lib->find(s), nullptr) << s;
    EXPECT_GE(lib->find(s)->frames, n) << s;
  }
  const std::pair<const char*, int> labels[] = {{"bg1", 1},    {"zoom5", 6},   {"zoom21", 7},
                                                {"zoom6", 8},  {"zoom18", 20}, {"zoom19", 21}};
  for (auto& [label, f] : labels) EXPECT_EQ(room->frameOf(label), f) << label;
}

// The window's five places lie at the foot of the stage; slots 6 to 30, the parking place and
// the icons not yet stored lie out of sight.
TEST_F(Level6, OnlyTheWindowsFivePlacesAreInSight) {
  stage::Rect screen{0, 0, 1280, 768};
  auto inSight = [&](const stage::DisplayObject* o) {
    return o->bounds(&rt.stage()).overlaps(screen);
  };
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(inSight(room->slot(i)), i <= 5) << i;
  for (int n = 1; n <= 13; ++n) EXPECT_FALSE(inSight(room->icon(n))) << n;
  auto park = room->config().strip.park;
  EXPECT_FALSE(screen.contains(room->strip()->localToGlobal({park.x, park.y})));
}

// Every caption the player reads fits its box and stays clear of the object's children and of
// every other caption, and every child lies within its object's box: on every view with each of
// its clips on every frame, in every open panel with its contents on every frame, and on the
// strip's icons on each of their frames; at the start and with every stage reached.
TEST_F(Level6, CaptionsStayClearAndChildrenInsideTheirObjects) {
  roomkit::expectCaptionsReadOnEveryFrame(
      *this, 4, 13,
      {{},
       {"th1", "th2", "th3", "th4", "th5", "th6", "th8", "th9", "th10", "th11", "th12", "th13", "open1", "use1",
        "use2", "use3", "open11", "open12", "open10", "use13", "use14", "use15", "open4", "use4", "open5", "use5",
        "use6", "use7", "use8", "use9", "use10", "use11", "use12"}});
}

}  // namespace level6test
