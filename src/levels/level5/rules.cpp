// Level 5's use rules, in the order hitobject tests them: the item (or items) on spot N, what
// must hold, then the effects, after the item's part and useN.
#include <algorithm>

#include "engine/toolkit/object_clip.h"
#include "levels/level5/room.h"

namespace levels::l5 {

namespace {

using engine::ad;
using engine::after;
using engine::blocker;
using engine::Effect;
using engine::go;
using engine::ItemPart;
using engine::Room;
using engine::RoomBase;
using engine::Use;

// Rules 2 to 5: a glyph of the clue sheet in panel 1 becomes fully opaque, and so does the same
// glyph of the item-5 icon's own sheet, shown on the icon's frame 2.
Effect glyph(const std::string& g) {
  return engine::call([g](RoomBase& r) {
    engine::setAlphaAt(&r, "panel1.clue." + g, 1);
    engine::iconFrame(r, 5, 2);
    engine::setAlphaAt(&r, "storagedevice.stobj5.clue." + g, 1);
  });
}

// The frames the box of panel 4 waits on for its next item (20 to 23).
constexpr int kBoxWaits[] = {5, 7, 9, 11};

// The clip at `path` shows the frame after the one it shows.
void oneOn(RoomBase& r, const std::string& path) {
  if (auto* c = r.findAs<stage::Clip>(path)) c->gotoAndStop(c->currentFrame() + 1);
}

// Item 30's six uses: each sets its flag; the use that finds all six set takes it out.
const std::vector<std::string> kItem30Uses{"br1", "br2", "br3", "br4", "br5", "br6"};

engine::UseRule item30(int spot, int use, engine::Effects then) {
  return {.items = {30}, .spot = spot, .then = std::move(then), .part = ItemPart::Partial,
          .partial = "br" + std::to_string(use), .family = kItem30Uses};
}

// Rules 10 to 13: any key item fits any empty lock; a filled lock takes no second key.
engine::UseRule keyInLock(int k) {
  const std::string used = "use" + std::to_string(9 + k);
  return {.items = {26, 27, 28, 29}, .spot = 9 + k,
          .then = {go("yellowbox.key" + std::to_string(k), 2)},
          .when = [used](Room& r, const Use&) { return !r.flag(used); }};
}

// Rules 14 to 17: item 30 turns key k; the fourth key turned, whichever it is, opens the box
// when its turn ends.
engine::UseRule keyTurn(int k) {
  return item30(13 + k, k,
                {go("yellowbox.key" + std::to_string(k), 3),
                 engine::call([](RoomBase& r) {
                   if (allKeysTurned.holds(r))
                     engine::run(r, {after(2400, {go("yellowbox", 2), blocker(false), ad()})});
                 })});
}

}  // namespace

std::vector<engine::UseRule> rules() {
  return {
      {.items = {1}, .spot = 1, .then = {go("handle.handlein", 2), ad()}},
      {.items = {2}, .spot = 2, .then = {glyph("g1")}},
      {.items = {3}, .spot = 3, .then = {glyph("g2")}},
      {.items = {4}, .spot = 4, .then = {glyph("g3")}},
      {.items = {6}, .spot = 5, .then = {glyph("g5")}},
      {.items = {7}, .spot = 6, .then = {go("wheel.wheelin", 2)}},
      {.items = {9}, .spot = 7, .then = {go("paper", 2)}, .part = ItemPart::Keep},
      {.items = {8}, .spot = 8, .then = {go("puzzle", 2), ad()}},
      // Only while the box waits for an item: a use during its step only deselects, so no item
      // is spent without moving the box on.
      {.items = {20, 21, 22, 23}, .spot = 9,
       .then = {engine::call([](RoomBase& r) { oneOn(r, "panel4.box"); })},
       .when = [](Room& r, const Use&) {
         auto* box = r.findAs<stage::Clip>("panel4.box");
         return box && std::ranges::count(kBoxWaits, box->currentFrame()) > 0;
       }},
      keyInLock(1), keyInLock(2), keyInLock(3), keyInLock(4),
      keyTurn(1), keyTurn(2), keyTurn(3), keyTurn(4),
      {.items = {13}, .spot = 18, .then = {go("panel6.stobj31", 2)}},
      item30(19, 5, {go("panel6.stobj31", 8)}),
      {.items = {35}, .spot = 20, .then = {go("skul", 3)}},
      {.items = {16}, .spot = 21, .then = {go("panel7.gun", 2)}},
      {.items = {32}, .spot = 22, .then = {go("panel7.gun", 3)}},
      // One piece of item 14 at a time, once all nine are held.
      {.items = {14}, .spot = 23,
       .then = {engine::call([](RoomBase& r) {
         oneOn(r, "panel8.bowl");
         oneOn(r, "storagedevice.stobj39");
       })},
       .part = ItemPart::Count,
       .when = [](Room& r, const Use&) { return r.gvarr; }},
      {.items = {40}, .spot = 24, .then = {go("pot", 2)}},
      {.items = {41}, .spot = 25, .then = {go("locker", 2), ad()}},
      item30(26, 6, {go("bomb", 2)}),
      // The blocker covers the cage's opening until its frame 12, so the view cannot be left
      // with item 37 spent and the piece not yet offered.
      {.items = {37}, .spot = 27,
       .then = {blocker(true), after(400, {go("parrot.parrotcage", 11), ad()})},
       .view = "zoom32"},
  };
}

}  // namespace levels::l5
