// Level 7's constants and tables, and the room's own steps.
#include "levels/level7/room.h"

#include <string>

#include "stage/runtime.h"

namespace levels {

namespace {

engine::RoomConfig tables() {
  return {
      .level = 7,  // no end view: the exit door ends the level
      // A clip's step whose view was left changes nothing, in the room or on screen.
      .afterLeave = engine::AfterLeave::Nothing,
      .bg1array = {"", "zoom2", "zoom6", "zoom8", "zoom10", "zoom14", "zoom16", "zoom20",
                   "zoom23"},
      .strip = {.items = l7::kItems},
      .panels = {
          // panel, item, gate (none in this generation), closing consumes it once these are set, latch
          {1, 1, "", {"th2"}, "fr1"},
          {2, 2, "", {}, ""},  // freefun1 releases item 2
      },
      .views = l7::views(),
      .rules = l7::rules(),
      .releases = {
          // freefunN, gate (both locks: see release), latch, item
          {1, "open9", "fr5", 2},
      },
      // Item 13 counts 14 pieces, but no piece is offered: it is held like any other item.
      .counted = {.item = 13, .pieces = 14},
  };
}

}  // namespace

level7::level7() : Room(tables()) {}

// freefun1 waits for both inner locks; the table's gate holds one of the two flags.
bool level7::release(int n) {
  if (n == 1 && !(flag("open9") && flag("open10"))) return false;
  return Room::release(n);
}

// Before the back stack is popped: the symbol board's five row timers are cancelled, whether or
// not a board runs (an id of 0, finished or already cancelled stops nothing: ids are never
// reused).
void level7::backStep() {
  for (stage::TimerId id : sidf) stage::rt().sched().cancel(id);
}

std::optional<stage::Value> level7::field(std::string_view name) const {
  for (std::size_t i = 0; i < sidf.size(); ++i)
    if (name == "sidf" + std::to_string(i + 1))
      return std::optional<stage::Value>(static_cast<double>(sidf[i]));
  return Room::field(name);
}

}  // namespace levels
