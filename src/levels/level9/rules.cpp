// Level 9's use rules, in the order hitobject tests them. Each rule changes its clip, then sets
// its flag useS, then consumes its item. Rules 10 and 11 lie on spots inside panels and test no
// view.
#include "levels/level9/room.h"

#include "engine/toolkit/counted_use.h"
#include "engine/toolkit/object_clip.h"

namespace levels::l9 {

namespace {

using engine::go;
using engine::hide;
using engine::ItemPart;
using engine::UseRule;

}  // namespace

std::vector<UseRule> rules() {
  return {
      {.items = {10}, .spot = 1, .then = {go("place1", 2)}, .view = "zoom3"},
      {.items = {15}, .spot = 2, .then = {go("place2", 2)}, .view = "zoom5"},
      {.items = {9}, .spot = 3, .then = {go("place3", 2)}, .view = "zoom9"},
      {.items = {11}, .spot = 4, .then = {go("place4", 2)}, .view = "zoom10"},
      {.items = {6}, .spot = 5, .then = {go("place5", 2)}, .view = "zoom16"},
      {.items = {12}, .spot = 6, .then = {go("place6", 2)}, .view = "zoom20"},
      {.items = {7}, .spot = 7, .then = {go("place7", 2)}, .view = "zoom24"},
      {.items = {8}, .spot = 8, .then = {go("place8", 2)}, .view = "zoom27"},
      {.items = {14}, .spot = 9, .then = {hide("back_btn"), go("place9", 2)}, .view = "zoom31"},
      {.items = {13}, .spot = 10, .then = {hide("panel5.hitstobj10"), go("panel5.objj", 2)}},
      // Only with all five pieces; each use spends one before the panel's content moves on.
      {.items = {16},
       .spot = 11,
       .part = ItemPart::CountFirst,
       .when = [](engine::Room& r, const engine::Use&) { return r.gvarr; },
       .effect = engine::spendInPanel("panel1.objj", "panel1.hitstobj11")},
  };
}

}  // namespace levels::l9
