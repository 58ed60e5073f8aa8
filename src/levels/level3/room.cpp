#include "levels/level3/room.h"

#include "engine/toolkit/object_clip.h"

namespace levels {

engine::RoomConfig level3Config() {
  return {
      .level = 3,
      .finalView = "zoom51",
      // A clip's pending step acts in full after its view is left: a lid scene left by Back
      // still takes the lid off and shows its barrel.
      .afterLeave = engine::AfterLeave::Acts,
      .bg1array = {"",       "zoom10", "zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom9",
                   "zoom7",  "zoom8",  "zoom11", "zoom12", "zoom13", "zoom14", "zoom15",
                   "zoom16", "zoom17", "zoom18", "zoom19", "zoom20", "zoom22", "zoom25",
                   "zoom28", "zoom35", "zoom32", "zoom38", "zoom41", "zoom46", "zoom23"},
      .strip = {},  // the strip's defaults: 37 items, 30 slots, pages over slots 1-15 and 21 down
      .panels = {
          // panel, item, gate set on opening, closing consumes it once these are set, latch
          {1, 3, "open3", {"th4"}, "fr1"},
          {2, 9, "", {"th18"}, "fr2"},
          {3, 21, "", {"th22"}, "fr3"},
          {4, 22, "", {"th23"}, "fr4"},
          {5, 25, "open30", {"th26"}, "fr5"},
          {6, 26, "", {"th27"}, "fr6"},
          {7, 35, "", {"th36"}, "fr7"},
          {8, 31, "vt1", {"th37"}, "fr8"},
      },
      .views = level3Views(),
      .rules = level3Rules(),
      .releases = {
          // freefunN, gate, latch, item
          {1, "open4", "fr12", 3},
          {3, "open26", "fr14", 25},
          {6, "open35", "fr15", 36},
          {7, "open40", "fr16", 31},
      },
      .counted = {.item = 12, .pieces = 6, .pickups = {12, 13, 14, 15, 16, 17}},
  };
}

level3::level3() : Room(level3Config()) {}

// The first pick-up of item 34 turns the mirror on to frame 6; onevar1 makes it once.
void level3::pickupStep() {
  if (!flag("th34") || flag("onevar1")) return;
  setFlag("onevar1");
  if (auto* m = childAs<stage::Clip>("mirror")) m->gotoAndStop(6);
}

namespace l3 {

void lightBulb(const stage::Container* lamp, int k) {
  engine::setAlphaAt(lamp, "bulp" + std::to_string(k), 1);
  engine::setAlphaAt(lamp, "bu" + std::to_string(k), 0);
}

bool showBulbs(const stage::Container* lamp, const engine::RoomBase& room) {
  bool all = true;
  for (int k = 1; k <= kBulbs; ++k)
    if (room.flags.get("c", k))
      lightBulb(lamp, k);
    else
      all = false;
  return all;
}

}  // namespace l3

}  // namespace levels
