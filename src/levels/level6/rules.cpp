// Level 6's use rules, in the order hitobject tests them: the item (or items) on spot N, what
// must hold, then the effects, after the item's part (consumed, or a partial flag of item 3 or
// 13, which leaves at the last of its four uses) and useN set. No rule tests its own use flag,
// except the coin sockets: item 3 or 13 used again replays its object from the rule's frame.
#include "levels/level6/room.h"
#include "engine/toolkit/object_clip.h"

namespace levels::l6 {

namespace {

using engine::ad;
using engine::after;
using engine::Effect;
using engine::go;
using engine::ItemPart;
using engine::release;
using engine::RoomBase;
using engine::set;
using engine::view;

const std::vector<std::string> kItem3Uses{"dr1", "dr2", "dr3", "dr4"};
const std::vector<std::string> kItem13Uses{"br2", "br3", "br4", "br5"};

// The coin in socket `coin` of the coin box shown, fully opaque.
Effect opaque(const char* coin) {
  return engine::call([path = std::string("coinbox.") + coin](RoomBase& r) {
    engine::setAlphaAt(&r, path, 1);
  });
}

// Once all four sockets are filled, 400 ms later the coin box of the view where the spot was
// tapped opens (if that view is still shown), and an advert is requested.
Effect coinBoxTest() {
  return engine::call([](RoomBase& r) {
    if (!coinBoxFull.holds(r)) return;
    std::weak_ptr<stage::DisplayObject> box;
    if (auto* b = r.findAs<stage::Clip>("coinbox")) box = b->weak_from_this();
    r.later(400, [box](RoomBase& room) {
      if (auto b = box.lock(); b && room.contains(b.get()))
        static_cast<stage::Clip&>(*b).gotoAndStop(2);
      room.requestAd();
    });
  });
}

// A coin fits an empty socket only: one already filled refuses it, and the coin stays held.
bool socketEmpty(engine::Room& r, const engine::Use& u) {
  return !r.flag("use" + std::to_string(u.spot));
}

engine::UseRule item3(int spot, const char* done, const char* gate, engine::Effects then) {
  return {.items = {3}, .spot = spot, .then = std::move(then), .gate = gate,
          .part = ItemPart::Partial, .partial = done, .family = kItem3Uses};
}

engine::UseRule item13(int spot, const char* done, engine::Effects then) {
  return {.items = {13}, .spot = spot, .then = std::move(then), .part = ItemPart::Partial,
          .partial = done, .family = kItem13Uses};
}

engine::UseRule coin(int spot, const char* socket) {
  return {.items = {10, 11, 12}, .spot = spot, .then = {opaque(socket), coinBoxTest()},
          .when = socketEmpty};
}

}  // namespace

std::vector<engine::UseRule> rules() {
  return {
      {.items = {2}, .spot = 1, .then = {go("place1", 2)}},  // the hatch
      item3(2, "dr1", "", {go("place2", 2)}),  // the steel door on "zoom4", or its copy on "bg1"
      {.items = {5}, .spot = 3, .then = {go("door", 2), ad()}},
      {.items = {7}, .spot = 4, .then = {go("box", 2)}},
      {.items = {9}, .spot = 5, .then = {go("locker", 2), ad()}},
      item13(6, "br2", {go("place3.face1", 2)}),
      item13(7, "br3", {go("place3.face2", 2)}),
      item13(8, "br4", {go("place3.face3", 2)}),
      item13(9, "br5", {opaque("g1"), coinBoxTest()}),
      coin(10, "g2"),
      coin(11, "g3"),
      coin(12, "g4"),
      // The skeleton: item 4 examined first, then each spot after the one before.
      item3(13, "dr2", "open20", {go("skeliton", 2)}),
      item3(14, "dr3", "use13", {go("skeliton", 7)}),
      // Finished: 1200 ms later "zoom5" from whatever view is shown, item 4 out, an advert.
      item3(15, "dr4", "use14",
            {set("open10"), go("skeliton", 10), after(1200, {view("zoom5"), release(2), ad()})}),
  };
}

}  // namespace levels::l6
