// Level 4's constants and tables, and the room's own steps.
#include "levels/level4/room.h"

namespace levels {

namespace {

using engine::AfterLeave;

engine::RoomConfig tables() {
  return {
      .level = 4,
      .finalView = "",  // funn ends the level when the boat's tween on "zoom31" completes
      .afterLeave = AfterLeave::Acts,
      .bg1array = {"",       "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom6",
                   "zoom7",  "zoom8",  "zoom9",  "zoom10", "zoom12", "zoom13",
                   "zoom15", "zoom16", "zoom19", "zoom20", "zoom23", "zoom25"},
      // 36 markers and icons; compaction and paging reach slots 1 to 30.
      .strip = {.items = 36, .startGlow = 36, .freeSearch = 36, .compactSlots = 30,
                .capacity = 28, .nextMoveLast = 30, .prevMoveFirst = 30},
      .panels = {
          // panel, item, gate set at opening, result (all taken: the item is consumed), latch
          {1, 13, "", {"th14"}, "fr1"},
          {2, 17, "", {"th18", "th19", "th21"}, "fr2"},
          {3, 2, "", {"th27"}, "fr3"},
          {4, 25, "", {"th28"}, "fr4"},
          {5, 26, "", {"th29"}, "fr5"},
          {6, 29, "", {"th30"}, "fr6"},
          {7, 35, "pan12", {}, ""},  // always gives item 35 back; release 4 takes it
          {8, 15, "pan10", {}, ""},  // always gives item 15 back; release 3 takes it
          {9, 21, "", {"th20"}, "fr9"},
          {10, 20, "", {"th36"}, "fr10"},
      },
      .views = l4::views(),
      .rules = l4::rules(),
      .releases = {
          // freefunN, gate, latch, item
          {3, "use22", "fr15", 15},  // the ship's wheel turned (rule 22)
          {4, "pan11", "fr16", 35},  // the drag puzzle solved
      },
  };
}

}  // namespace

const engine::AllOf l4::allCoins{"br1", "br2", "br3", "dr1", "dr2"};

level4::level4() : Room(tables()) {}

// The first ordinary pick-up after item 17 came from the wheel hides the wheel's zs4 once more.
void level4::pickupStep() {
  if (!flag("th17") || flag("onevar")) return;
  engine::run(*this, {engine::set("onevar"), engine::hide("wheel.zs4")});
}

// Spots 13 and 18 answer a tap with nothing selected on their own views.
void level4::nothingSelected(int spot) {
  const std::string label = currentLabel();
  if (spot == 13 && label == "zoom15") {
    // The key plays from its frame 1 on, to the end the art gives it.
    if (auto* key = findAs<stage::Clip>("key1.key")) {
      key->gotoAndStop(1);
      key->play();
    }
  } else if (spot == 18 && label == "zoom20") {
    engine::run(*this, {engine::go("monkey", 2)});
  }
}

void level4::funn() {
  // The end begins when the sail ends, wherever the player is: the engine keeps the score and
  // progress of a room the shell still holds, and moves to the level-complete page only while
  // the level host still shows this level.
  finishLevel();
}

}  // namespace levels
