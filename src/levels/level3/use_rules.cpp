#include "levels/level3/use_rules.h"

#include <array>
#include <string>

#include "engine/object_clip.h"
#include "levels/level3/bulbs.h"

namespace levels::l3 {

namespace {

using engine::clipAt;
using engine::iconFrame;
using engine::ItemPart;
using engine::requestAd;
using engine::Room;
using engine::Use;
using engine::UseRule;
using engine::sendTo;
using engine::setAlphaAt;

// A rule whose effect sends one of the room's clips (on the view shown) to a frame.
UseRule toClip(std::vector<int> items, int spot, std::string clip, int f) {
  UseRule r;
  r.items = std::move(items);
  r.spot = spot;
  r.effect = [clip = std::move(clip), f](Room& room, const Use&) { sendTo(&room, clip, f); };
  return r;
}

UseRule toView(int item, int spot, std::string label) {
  UseRule r;
  r.items = {item};
  r.spot = spot;
  r.effect = [label = std::move(label)](Room& room, const Use&) { room.showView(label); };
  return r;
}

std::string name(const char* family, int n) { return family + std::to_string(n); }

// The key on drawer spot 4 + k - 1: a partial use of dr1 to dr6. A drawer already opened
// takes no second use, so it never hands its item over twice.
UseRule drawer(int k, const char* clip) {
  int spot = 4 + k - 1;
  UseRule r = toClip({5}, spot, clip, 2);
  r.part = ItemPart::Partial;
  r.partial = name("dr", k);
  for (int i = 1; i <= 6; ++i) r.family.push_back(name("dr", i));
  r.when = [spot](Room& room, const Use&) { return !room.flags.get("use", spot); };
  if (spot == 7) {
    auto step = r.effect;
    r.effect = [step](Room& room, const Use& u) {
      if (u.consumed) requestAd(room);
      step(room, u);
    };
  }
  return r;
}

// A part fitted into panel2 at `spot`: its piece shows on the panel and on item 9's picture.
UseRule part(int item, int spot, int ct, const char* piece) {
  UseRule r;
  r.items = {item};
  r.spot = spot;
  r.effect = [ct, piece = std::string(piece)](Room& room, const Use&) {
    room.flags.set("ct", ct);
    setAlphaAt(&room, "panel2." + piece, 1);
    iconFrame(room, 9, 2);
    if (auto* icon9 = dynamic_cast<stage::Container*>(room.icon(9)))
      setAlphaAt(icon9, "stobj18." + piece, 1);
    fun1(room);
  };
  return r;
}

// Item 12 on the lamp's socket: each use lights the bulb its new count names (5 lights bulb 1
// ... 0 bulb 6); the sixth lights the lamp.
UseRule bulbs() {
  UseRule r;
  r.items = {12};
  r.spot = 12;
  r.part = ItemPart::Count;
  r.when = [](Room& room, const Use&) { return room.gvarr; };
  r.effect = [](Room& room, const Use&) {
    int bulb = kBulbs - room.gcout;
    if (bulb < 1 || bulb > kBulbs) return;
    room.flags.set("c", bulb);
    lightBulb(dynamic_cast<stage::Container*>(room.child("place1")), bulb);
    for (int k = 1; k <= kBulbs; ++k)
      if (!room.flags.get("c", k)) return;
    sendTo(&room, "place1", 5);
  };
  return r;
}

// Items 19 and 20 on a clip that takes one of them while it still shows its first frame.
UseRule eitherOf(int spot, const char* clip) {
  UseRule r = toClip({19, 20}, spot, clip, 2);
  r.when = [clip = std::string(clip)](Room& room, const Use&) {
    auto* c = clipAt(&room, clip);
    return c && c->currentFrame() == 1;
  };
  return r;
}

UseRule withAd(UseRule r) {
  auto step = r.effect;
  r.effect = [step](Room& room, const Use& u) {
    step(room, u);
    requestAd(room);
  };
  return r;
}

UseRule barrel(int spot, const char* flag, const char* view) {
  UseRule r = toView(27, spot, view);
  r.part = ItemPart::Partial;
  r.partial = flag;
  r.family = {"br1", "br2"};
  return r;
}

}  // namespace

void fun1(Room& room) {
  for (int k = 1; k <= 5; ++k)
    if (!room.flags.get("ct", k)) return;
  sendTo(&room, "panel2", 2);
  requestAd(room);
}

std::vector<UseRule> useRules() {
  std::vector<UseRule> t;
  t.push_back(toClip({1}, 1, "fishbowl", 3));
  t.push_back(toClip({2}, 2, "fishbowl", 4));
  t.push_back(toClip({4}, 3, "keybox", 2));
  const std::array<const char*, 6> drawers{"thing6", "thing11", "thing7", "thing8", "thing9", "thing10"};
  for (int k = 1; k <= 6; ++k) t.push_back(drawer(k, drawers[static_cast<std::size_t>(k - 1)]));
  t.push_back(part(10, 10, 1, "g2"));
  t.push_back(part(6, 25, 2, "g6"));
  t.push_back(part(8, 26, 3, "g4"));
  t.push_back(part(11, 27, 4, "g5"));
  t.push_back(part(7, 28, 5, "g3"));
  t.push_back(withAd(toClip({18}, 11, "place1", 2)));
  t.push_back(bulbs());
  t.push_back(eitherOf(13, "place2"));
  t.push_back(withAd(toView(23, 14, "zoom26")));
  t.push_back(toClip({24}, 15, "box", 2));
  t.push_back(barrel(16, "br1", "zoom33"));
  t.push_back(barrel(17, "br2", "zoom36"));
  t.push_back(toClip({30}, 18, "jar", 2));
  t.push_back(toClip({29}, 19, "jar", 4));
  UseRule fire = toClip({28}, 20, "jar", 5);
  fire.effect = [](Room& room, const Use&) {
    stage::show(room.child("stop_mc"));
    sendTo(&room, "jar", 5);
  };
  t.push_back(fire);
  t.push_back(toClip({32}, 21, "mirror", 2));
  t.push_back(toClip({33}, 22, "mirror", 7));
  t.push_back(toClip({34}, 23, "panel7.stobj35", 2));
  UseRule window;
  window.items = {36};
  window.spot = 24;
  window.part = ItemPart::Keep;
  window.effect = [](Room& room, const Use&) {
    room.step(400, [](Room& r) { sendTo(&r, "window", 2); });
  };
  t.push_back(window);
  t.push_back(toClip({37}, 29, "window", 3));
  t.push_back(eitherOf(30, "place5"));
  return t;
}

}  // namespace levels::l3
