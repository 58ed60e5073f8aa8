// Level 6's constants and tables.
#include "levels/level6/room.h"

namespace levels {

namespace {

engine::RoomConfig tables() {
  return {
      .level = 6,
      .finalView = "zoom18",
      // A clip's pending step changes nothing once its view is left: a lock solved and left
      // within its 300 ms stays unsolved, a signal cut short starts again on the next visit.
      .afterLeave = engine::AfterLeave::Nothing,
      .bg1array = {"", "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom9", "zoom10", "zoom12",
                   "zoom14"},
      // 13 icons; the first start clears markers 1 to 28; the next arrow moves slots 1 to 30,
      // the previous arrow slots 21 down.
      .strip = {.items = 13, .startGlow = 28, .freeSearch = 30, .compactSlots = 30,
                .capacity = 28, .nextMoveLast = 30, .prevMoveFirst = 21},
      .panels = {
          // panel, item, gate set at every opening, closing takes the item once set, latch
          {1, 4, "open20", {"th6"}, "fr1"},
          {2, 6, "", {"th7"}, "fr2"},
          {3, 1, "", {"open24"}, "fr3"},
          {4, 8, "open21", {"th9"}, "fr4"},
      },
      .views = l6::views(),
      .rules = l6::rules(),
      .releases = {
          // freefunN, gate, latch, item
          {1, "open5", "fr14", 8},   // the four-dial lock solved
          {2, "open10", "fr15", 4},  // the skeleton finished
          {3, "open24", "fr13", 1},  // the end view's boat; frees item 1's slot only while held
      },
      .backSetsAlpha = true,
  };
}

}  // namespace

const engine::AllOf l6::coinBoxFull{"use9", "use10", "use11", "use12"};

level6::level6() : Room(tables()) {}

}  // namespace levels
