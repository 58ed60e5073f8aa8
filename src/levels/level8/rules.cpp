// Level 8's use rules, in the order hitobject tests them, and the game's taps with nothing
// selected. Each rule changes its clip, then sets its flag (useS unless it names another), then
// consumes its item unless it keeps it. Rules on spots inside panels test no view.
#include "levels/level8/room.h"

namespace levels::l8 {

namespace {

using engine::go;
using engine::hide;
using engine::ItemPart;
using engine::play;
using engine::UseRule;

// A game use on "zoom35": icon 20 hidden (the item keeps its slot), one more use counted, the
// game clip playing from `from`, use20.
engine::Effects gameUse(int from) {
  return {hide("storagedevice.stobj20"),
          engine::call([](engine::RoomBase& r) { ++static_cast<level8&>(r).fcount; }),
          play("place20.pla", from)};
}

}  // namespace

std::vector<UseRule> rules() {
  return {
      {.items = {18}, .spot = 1, .then = {go("panel3.objj", 2), hide("panel3.hitstobj1")}},
      {.items = {13, 26}, .spot = 2, .then = {go("panel4.objj", 3)}},
      {.items = {13, 26}, .spot = 3, .then = {go("panel4.objj", 6)}},
      {.items = {11}, .spot = 4, .then = {go("place4", 2)}, .view = "zoom11"},
      {.items = {8}, .spot = 5, .then = {play("place5", 2)}, .view = "zoom12"},
      {.items = {23, 24, 25}, .spot = 6, .then = {hide("place6.hitstobj6"), play("place6.place", 2)},
       .view = "zoom13"},
      {.items = {23, 24, 25}, .spot = 7, .then = {play("place6.place", 12)}, .view = "zoom13"},
      {.items = {23, 24, 25}, .spot = 8, .then = {play("place6.place", 22)}, .view = "zoom13"},
      // Item 10 keeps its slot with its icon hidden; taking item 12 shows it again.
      {.items = {10}, .spot = 9, .then = {hide("storagedevice.stobj10"), play("place6.place", 43)},
       .part = ItemPart::Keep, .view = "zoom13"},
      {.items = {19}, .spot = 10, .then = {go("place10", 2)}, .view = "zoom20"},
      {.items = {9}, .spot = 11, .then = {go("place11", 2)}, .part = ItemPart::Keep, .view = "zoom21"},
      {.items = {9}, .spot = 12, .then = {go("place11", 5)}, .view = "zoom21"},
      {.items = {21}, .spot = 13, .then = {go("place13", 2)}, .view = "zoom22"},
      // Spot 14 takes items 16 and 17 in either order: the first use sets use14, the second
      // (tested first, so one use never runs both) use15.
      {.items = {16, 17}, .spot = 14, .then = {play("place13.dia", 3)}, .gate = "use14",
       .view = "zoom22", .flag = "use15"},
      {.items = {16, 17}, .spot = 14, .then = {go("place13.dia", 2)}, .view = "zoom22",
       .when = [](engine::Room& r, const engine::Use&) { return !r.flag("use14"); }},
      {.items = {12}, .spot = 16, .then = {go("place16", 2)}, .view = "zoom30"},
      {.items = {27}, .spot = 17, .then = {go("place17", 2)}, .view = "zoom33"},
      {.items = {14}, .spot = 18, .then = {go("place18", 2)}, .view = "zoom37"},
      {.items = {10}, .spot = 25, .then = {go("place25.plr", 2), go("place25.man", 2)},
       .view = "zoom31"},
      // The game: item 20 starts it; spot 21 with the item starts its sequence at frame 41.
      {.items = {20}, .spot = 20, .then = gameUse(18), .part = ItemPart::Keep, .view = "zoom35",
       .flag = "use20"},
      {.items = {20}, .spot = 21, .then = gameUse(41), .part = ItemPart::Keep, .view = "zoom35",
       .flag = "use20"},
      {.items = {20}, .spot = 31, .then = gameUse(52), .part = ItemPart::Keep, .view = "zoom35",
       .flag = "use20"},
  };
}

// Once item 20 has been used there, taps alone carry the game on; spot 21 alone starts its
// sequence at frame 35.
std::vector<UseRule> itemless() {
  return {
      {.spot = 20, .then = gameUse(18), .gate = "use20", .flag = "use20"},
      {.spot = 21, .then = gameUse(35), .gate = "use20", .flag = "use20"},
      {.spot = 31, .then = gameUse(52), .gate = "use20", .flag = "use20"},
  };
}

}  // namespace levels::l8
