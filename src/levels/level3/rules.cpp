// Level 3's use rules, in the order hitobject tests them; the row families of the six drawers,
// the five parts of panel2 and the two barrels are written once each.
#include <array>
#include <string>

#include "engine/toolkit/object_clip.h"
#include "levels/level3/room.h"

namespace levels {

namespace {

using engine::after;
using engine::call;
using engine::go;
using engine::ItemPart;
using engine::Room;
using engine::RoomBase;
using engine::Use;
using engine::UseRule;

const std::vector<std::string> kDrawerFlags{"dr1", "dr2", "dr3", "dr4", "dr5", "dr6"};

// Item 5 on drawer k's spot (3 + k): a partial use of dr1 to dr6; the sixth drawer takes the
// key. A drawer already opened takes no second use, so it never hands its item over twice.
UseRule drawer(int k, const std::string& clip, bool adWhenLast = false) {
  const int spot = 3 + k;
  UseRule r{.items = {5},
            .spot = spot,
            .then = {go(clip, 2)},
            .part = ItemPart::Partial,
            .partial = "dr" + std::to_string(k),
            .family = kDrawerFlags,
            .when = [spot](Room& room, const Use&) { return !room.flags.get("use", spot); }};
  // All six set: this use has taken the key, and the drawer asks for an advert before it moves.
  if (adWhenLast)
    r.then.insert(r.then.begin(), call([](RoomBase& room) {
                    if (room.flags.all(kDrawerFlags)) room.requestAd();
                  }));
  return r;
}

// fun1: once the five parts ct1 to ct5 are fitted, panel2 offers item 18 and an advert is asked.
void fun1(RoomBase& room) {
  if (room.flags.all(std::array{"ct1", "ct2", "ct3", "ct4", "ct5"}))
    run(room, {go("panel2", 2), engine::ad()});
}

std::function<void(RoomBase&)> opaque(std::string path) {
  return [path = std::move(path)](RoomBase& room) { engine::setAlphaAt(&room, path, 1); };
}

// A part fitted into panel2: its piece shows on the panel and, once item 9's icon is on the
// frame that holds the picture stobj18, on that picture; then fun1.
UseRule part(int item, int spot, int ct, const std::string& piece) {
  return {.items = {item},
          .spot = spot,
          .then = {engine::set("ct" + std::to_string(ct)), call(opaque("panel2." + piece)),
                   go("storagedevice.stobj9", 2), call(opaque("storagedevice.stobj9.stobj18." + piece)),
                   call(fun1)}};
}

// Item 12 on the lamp's socket, once all six pieces are held: each use lights the bulb its new
// count names (5 lights bulb 1 ... 0 bulb 6); the sixth lights the lamp.
void lightNextBulb(Room& room, const Use&) {
  const int bulb = l3::kBulbs - room.gcout;
  if (bulb < 1 || bulb > l3::kBulbs) return;
  room.flags.set("c", bulb);
  l3::lightBulb(room.childAs<stage::Container>("place1"), bulb);
  for (int k = 1; k <= l3::kBulbs; ++k)
    if (!room.flags.get("c", k)) return;
  engine::sendTo(&room, "place1", 5);
}

// Items 19 and 20 on a clip that takes one of them while it still shows its first frame.
UseRule eitherOf(int spot, const std::string& clip) {
  return {.items = {19, 20},
          .spot = spot,
          .then = {go(clip, 2)},
          .when = [clip](Room& room, const Use&) {
            auto* c = engine::clipAt(&room, clip);
            return c && c->currentFrame() == 1;
          }};
}

// Item 27 on a barrel: a partial use of br1 and br2; the lid's view follows.
UseRule barrel(int spot, const std::string& flag, const std::string& lidView) {
  return {.items = {27},
          .spot = spot,
          .then = {engine::view(lidView)},
          .part = ItemPart::Partial,
          .partial = flag,
          .family = {"br1", "br2"}};
}

}  // namespace

std::vector<UseRule> level3Rules() {
  return {
      {.items = {1}, .spot = 1, .then = {go("fishbowl", 3)}},
      {.items = {2}, .spot = 2, .then = {go("fishbowl", 4)}},
      {.items = {4}, .spot = 3, .then = {go("keybox", 2)}},
      drawer(1, "thing6"),
      drawer(2, "thing11"),
      drawer(3, "thing7"),
      drawer(4, "thing8", true),  // the one drawer that asks for an advert when it is the sixth
      drawer(5, "thing9"),
      drawer(6, "thing10"),
      part(10, 10, 1, "g2"),
      part(6, 25, 2, "g6"),
      part(8, 26, 3, "g4"),
      part(11, 27, 4, "g5"),
      part(7, 28, 5, "g3"),
      {.items = {18}, .spot = 11, .then = {go("place1", 2), engine::ad()}},
      {.items = {12},
       .spot = 12,
       .part = ItemPart::Count,
       .when = [](Room& room, const Use&) { return room.gvarr; },
       .effect = lightNextBulb},
      eitherOf(13, "place2"),
      {.items = {23}, .spot = 14, .then = {engine::view("zoom26"), engine::ad()}},
      {.items = {24}, .spot = 15, .then = {go("box", 2)}},
      barrel(16, "br1", "zoom33"),
      barrel(17, "br2", "zoom36"),
      {.items = {30}, .spot = 18, .then = {go("jar", 2)}},
      {.items = {29}, .spot = 19, .then = {go("jar", 4)}},
      // The blocker first: the jar's fire runs behind it until the jar's frame 12.
      {.items = {28}, .spot = 20, .then = {engine::blocker(true), go("jar", 5)}},
      {.items = {32}, .spot = 21, .then = {go("mirror", 2)}},
      {.items = {33}, .spot = 22, .then = {go("mirror", 7)}},
      {.items = {34}, .spot = 23, .then = {go("panel7.stobj35", 2)}},
      // Item 36 stays held until the green box's lock releases it (freefun6); the window turns
      // 400 ms later, skipped when the room view is no longer shown.
      {.items = {36}, .spot = 24, .then = {after(400, {go("window", 2)})}, .part = ItemPart::Keep},
      {.items = {37}, .spot = 29, .then = {go("window", 3)}},
      eitherOf(30, "place5"),
  };
}

}  // namespace levels
