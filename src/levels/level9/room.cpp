// Level 9's constants and tables.
#include "levels/level9/room.h"

namespace levels {

namespace {

engine::RoomConfig tables() {
  return {
      .level = 9,
      // A clip's step whose view was left changes the room (flags, releases, the strip) but
      // neither the clip's frames nor the view; the puzzles send the room back on their own.
      .afterLeave = engine::AfterLeave::RoomOnly,
      .bg1array = {"",       "zoom2",  "zoom3",  "zoom5",  "zoom7",  "zoom9",
                   "zoom10", "zoom11", "zoom14", "zoom16", "zoom19", "zoom20",
                   "zoom21", "zoom24", "zoom26", "zoom27", "zoom31"},
      .strip = {.items = l9::kItems},
      .panels = {
          // panel, item, gate (none in this generation), closing consumes it once these are
          // set, latch
          {1, 1, "", {"th13"}, "fr1"},
          {2, 2, "", {"th6"}, "fr2"},
          {3, 3, "", {}, ""},  // freefun1 releases item 3
          {4, 4, "", {}, ""},  // freefun2 releases item 4
          {5, 5, "", {"th14"}, "fr4"},
      },
      .views = l9::views(),
      .rules = l9::rules(),
      .releases = {
          // freefunN, gate, latch, item
          {1, "open3", "fr5", 3},
          {2, "", "fr6", 4},  // its one caller has just solved the ring puzzle
      },
      .counted = {.item = 16, .pieces = l9::kPieces, .pickups = {16, 17, 18, 19, 20}},
  };
}

}  // namespace

level9::level9() : Room(tables()) {}

}  // namespace levels
