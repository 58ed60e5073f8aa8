// Level 10's use rules, in the order hitobject tests them. Each rule changes its clip, then sets
// its flag useS, then consumes its item. Rule 1 lies on the spot inside the golden-box panel and
// tests no view; rule 7 lends item 2 to the viewer and keeps its slot.
#include "levels/level10/room.h"

#include "engine/toolkit/counted_use.h"

namespace levels::l10 {

using engine::go;
using engine::ItemPart;
using engine::UseRule;

std::vector<UseRule> rules() {
  return {
      // Only with all 14 coins; each use spends one, then the golden box moves one frame on;
      // the last takes the spot with the icon.
      {.items = {13},
       .spot = 1,
       .part = ItemPart::CountFirst,
       .when = [](engine::Room& r, const engine::Use&) { return r.gvarr; },
       .effect = engine::spendInPanel("panel1.objj", "panel1.hitstobj1")},
      {.items = {4}, .spot = 2, .then = {go("boxx", 3)}, .view = "zoom5"},
      {.items = {7}, .spot = 3, .then = {go("place3", 2)}, .view = "zoom7"},
      {.items = {3}, .spot = 4, .then = {go("place4", 2), engine::ad()}, .view = "zoom9"},
      {.items = {6}, .spot = 5, .then = {go("place5", 2)}, .view = "zoom11"},
      {.items = {8}, .spot = 6, .then = {go("place6", 2)}, .view = "zoom12"},
      // Item 2 is lent: its icon hides in its slot until the next back press.
      {.items = {2},
       .spot = 7,
       .then = {engine::hide("storagedevice.stobj2"), go("place7", 2)},
       .part = ItemPart::Keep,
       .view = "zoom20"},
      {.items = {5}, .spot = 8, .then = {go("place8", 2)}, .view = "zoom26"},
      {.items = {11}, .spot = 9, .then = {go("place9", 2), engine::ad()}, .view = "zoom28"},
      {.items = {9, 10}, .spot = 10, .then = {go("place10", 2)}, .view = "zoom29"},
      {.items = {9, 10}, .spot = 11, .then = {go("place10", 3)}, .view = "zoom29"},
      {.items = {12}, .spot = 12, .then = {go("place12", 2)}, .view = "zoom31"},
  };
}

}  // namespace levels::l10
