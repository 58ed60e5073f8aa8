#include "fixture.h"
#include "rooms/room_art.h"

namespace level5test {

TEST_F(Level5, OnlyTheWindowsFivePlacesAreInSight) { roomkit::expectOnlyTheWindowInSight(*this, 41, 41); }

// Every clip the code drives has the frames it sends the clip to.
TEST_F(Level5, DrivenClipsHaveTheirFrames) {
  roomkit::expectFrames(*rt.library("level5"), {
      {"level5", 43},          {"boxgr_2065", 11},      {"trap3copy2_2067", 3},  {"trap3_1770", 4},
      {"hgjhh_1771", 9},       {"cvbvcbv_1777", 9},     {"wheel_1799", 7},       {"hgkfkjk_1802", 6},
      {"gvjhhj_1743", 6},      {"keydrcopy_2072", 2},   {"gfhfhgfhgf_1738", 2},  {"wallclue_2079", 3},
      {"cbcg_1732", 3},        {"cluecopy4_1945", 1},   {"brl2_2040", 3},        {"brl2copy4_2028", 3},
      {"fghgf_2055", 13},      {"xfdhgdfh_2021", 6},    {"fgjfgj_2010", 10},     {"chgf_1953", 2},
      {"fgfdg_1958", 2},       {"vcxzvcxzfb_2089", 2},  {"asdfsdf_1869", 9},     {"hghg_1873", 9},
      {"fcghj_1877", 9},       {"fdhgggh_1881", 9},     {"dfgfghghj_1867", 2},   {"bnmcopy_2017", 10},
      {"cfgjhgjh_1932", 10},   {"guncopy2_2015", 5},    {"fvgnjhng_1998", 5},    {"guncopy_2099", 12},
      {"gun_1816", 11},        {"rtyuio_2104", 28},     {"fhjghjgh_1751", 28},   {"keydr_1764", 6},
      {"wheelcopy_1739", 6},   {"vbnvmn_2110", 6},      {"l__l__2107", 5},       {"trap19copy2_2106", 3},
      {"trap19_1763", 4},      {"vavavcopy_2114", 7},   {"lngpuzzle_1818", 3},   {"skulhdcopy_1804", 3},
      {"smog_1807", 6},        {"l5_icon12", 6},        {"l5_icon19", 13},       {"l5_icon31", 10},
      {"l5_icon5", 2},         {"l5_dial3", 3},         {"l5_dial4", 4}});
}

// Captions and children read clearly on every view with each of its clips on every frame, in
// every open panel with its contents on every frame, and on the strip's icons on each of their
// frames: at the start, and with every stage of the play-through reached.
TEST_F(Level5, CaptionsStayClearAndChildrenInsideTheirObjects) {
  roomkit::expectCaptionsReadOnEveryFrame(
      *this, 8, 41,
      {{},
       {"ts4", "open1", "ts", "ts7", "open4", "ts1", "open3", "use8", "open12", "open25", "use10", "use11",
        "use12", "use13", "use14", "use15", "use16", "use17", "pan10", "use25", "pan12", "ts3", "ts2", "pv1",
        "pv5", "pan11", "use27"}});
}

}  // namespace level5test
