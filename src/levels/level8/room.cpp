// Level 8's constants and tables, and the room's own steps.
#include "levels/level8/room.h"

namespace levels {

namespace {

engine::RoomConfig tables() {
  return {
      .level = 8,
      .finalView = "zoom38",
      // A clip's step whose view was left changes nothing, in the room or on screen.
      .afterLeave = engine::AfterLeave::Nothing,
      .bg1array = {"",       "zoom3",  "zoom5",  "zoom7",  "zoom11", "zoom12", "zoom13", "zoom14",
                   "zoom17", "zoom20", "zoom22", "zoom23", "zoom30", "zoom31", "zoom33", "zoom37"},
      .strip = {.items = l8::kItems},
      .panels = {
          // panel, item, gate (none in this generation), closing consumes it once these are set, latch
          {1, 1, "", {"th11"}, "fr1"},
          {2, 2, "", {"th18"}, "fr2"},
          {3, 3, "", {"th19"}, "fr3"},
          {4, 4, "", {"th10"}, "fr17"},
          {5, 5, "", {}, ""},  // the back button releases item 5 after the game
          {6, 6, "", {}, ""},  // freefun1 releases item 6
          {7, 7, "", {}, ""},  // freefun2 releases item 7
          {8, 22, "", {"th23", "th24", "th25"}, "fr5"},
      },
      .views = l8::views(),
      .rules = l8::rules(),
      .releases = {
          // freefunN, gate, latch, item
          {1, "open6", "fr10", 6},
          {2, "", "fr16", 7},  // its one caller sets open5 just before
      },
      // Item 13 counts 14 pieces, but no piece is offered: it is held like any other item.
      .counted = {.item = 13, .pieces = 14},
      .itemless = l8::itemless(),
  };
}

}  // namespace

level8::level8() : Room(tables()) {}

// Before the back stack is popped: after the game item 5 leaves (once held) and item 20
// leaves; before it every press shows icon 20 again and starts the count afresh.
void level8::backStep() {
  if (flag("open10") && !flag("fr13") && flag("th5")) {
    setFlag("fr13");
    removeItem(5);
  }
  if (!flag("open10")) {
    stage::show(icon(20));
    fcount = 0;
  }
  if (flag("open10") && !flag("fr14")) {
    setFlag("fr14");
    removeItem(20);
  }
}

// Taking item 12 from the mechanism on "zoom13" gives item 10 its icon back, once.
void level8::pickupStep() {
  if (!flag("th12") || flag("fr11")) return;
  setFlag("fr11");
  stage::hide(find("place6.place.gen"));
  stage::show(icon(10));
}

std::optional<stage::Value> level8::field(std::string_view name) const {
  if (name == "fcount") return std::optional<stage::Value>(static_cast<double>(fcount));
  return Room::field(name);
}

}  // namespace levels
