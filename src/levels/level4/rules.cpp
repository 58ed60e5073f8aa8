// Level 4's use rules, in the order hitobject tests them: the item (or items) on spot N, what
// must hold, then the effects, after the item is consumed and useN set.
#include "levels/level4/room.h"

namespace levels::l4 {

namespace {

using engine::ad;
using engine::Effect;
using engine::go;
using engine::hide;
using engine::release;
using engine::RoomBase;
using engine::set;

// Rules 1 to 3 drive whichever wood block stands on the view shown: the block of "zoom5", or
// its copy on "zoom4" and the room view. The blocker shows only when a block was driven, and
// that block's animation hides it again.
Effect crack(int frame, bool blocks) {
  return engine::call([frame, blocks](RoomBase& r) {
    for (const char* path : {"wood.woodin", "woodout.wood.woodin"})
      if (auto* block = r.findAs<stage::Clip>(path)) {
        if (blocks) r.blocker(true);
        block->gotoAndStop(frame);
        return;
      }
  });
}

// The fifth coin, in either slot, opens the coin box, with an advert.
Effect lastCoin() {
  return engine::call([](RoomBase& r) {
    if (allCoins.holds(r)) engine::run(r, {go("coinbox", 18), ad()});
  });
}

}  // namespace

std::vector<engine::UseRule> rules() {
  return {
      {.items = {1}, .spot = 1, .then = {crack(2, false)}},
      {.items = {3}, .spot = 2, .then = {crack(4, true)}},
      {.items = {4}, .spot = 3, .then = {crack(10, true)}},
      // Rules 4 and 5 take the five coins, one row per coin: each sets its own flag.
      {.items = {7}, .spot = 4, .then = {set("br1"), go("coinbox.gold", 2), lastCoin()}},
      {.items = {8}, .spot = 4, .then = {set("br2"), go("coinbox.gold", 2), lastCoin()}},
      {.items = {9}, .spot = 4, .then = {set("br3"), go("coinbox.gold", 2), lastCoin()}},
      {.items = {5}, .spot = 5, .then = {set("dr1"), go("coinbox.silver", 2), lastCoin()}},
      {.items = {6}, .spot = 5, .then = {set("dr2"), go("coinbox.silver", 2), lastCoin()}},
      {.items = {10}, .spot = 6, .then = {go("box", 2)}},
      {.items = {11}, .spot = 7, .then = {go("box", 3)}},
      {.items = {12}, .spot = 8, .then = {go("panel1.stobj13", 2)}},
      {.items = {14}, .spot = 9, .then = {go("redbox", 2)}},
      {.items = {16}, .spot = 10, .then = {go("wheel", 2)}},
      {.items = {18}, .spot = 11, .then = {go("pipe", 2), ad()}},
      {.items = {22}, .spot = 12, .then = {go("pipe", 3)}},
      // Spots 13 and 18 are the room's own; each is spent by its rule.
      {.items = {23}, .spot = 13, .then = {hide("hitstobj13"), go("key1", 2)}},
      {.items = {24}, .spot = 14, .then = {go("glass", 2)}},
      {.items = {27}, .spot = 15, .then = {go("panel4.stobj25", 2), ad()}},
      {.items = {28}, .spot = 16, .then = {go("panel6.stobj29", 2)}},
      {.items = {30}, .spot = 17, .then = {go("well", 2)}},
      {.items = {31}, .spot = 18, .then = {hide("hitstobj18"), go("monkey", 5)}},
      {.items = {32}, .spot = 19, .then = {go("locker", 2), ad()}},
      {.items = {34}, .spot = 20, .then = {go("parrot", 2)}},
      {.items = {33}, .spot = 21, .then = {go("clue", 2), ad()}, .gate = "use20"},
      // Item 15 leaves with item 36, once panel 8 has shown it.
      {.items = {36}, .spot = 22, .then = {release(3), go("hand.hand1.hand2", 2)}, .gate = "pan10"},
      {.items = {19}, .spot = 23, .then = {go("panel10.stobj20", 2)}},
  };
}

}  // namespace levels::l4
