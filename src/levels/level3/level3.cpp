#include "levels/level3/level3.h"

#include <functional>
#include <vector>

#ifdef ESCAPE_LEVEL3_PARTS
#include "levels/level3/parts.h"
#endif

namespace levels {

using engine::ItemPart;
using engine::Room;
using engine::Use;
using engine::UseRule;

namespace {

// Sends a clip of the view shown to a frame; a clip that is not there is skipped.
void toFrame(Room& r, std::string_view path, int frame) {
  if (auto* c = r.findAs<stage::Clip>(path)) c->gotoAndStop(frame);
}

void setAlpha(Room& r, std::string_view path, double a) {
  if (auto* o = r.find(path)) o->setAlpha(a);
}

void advert(Room& r) {
  if (auto* sh = r.shell()) sh->interAdFun();
}

bool showsFrame1(Room& r, std::string_view clip) {
  auto* c = r.findAs<stage::Clip>(clip);
  return c && c->currentFrame() == 1;
}

// One rule of the common shape: an item on a spot, consumed, and one effect.
UseRule rule(int item, int spot, std::function<void(Room&, const Use&)> effect,
             ItemPart part = ItemPart::Consume) {
  UseRule r;
  r.items = {item};
  r.spot = spot;
  r.part = part;
  r.effect = std::move(effect);
  return r;
}

auto frameOf(std::string path, int frame) {
  return [path = std::move(path), frame](Room& r, const Use&) { toFrame(r, path, frame); };
}

auto view(std::string label) {
  return [label = std::move(label)](Room& r, const Use&) { r.showView(label); };
}

// The six drawers, opened by item 5 (spots 4 to 9). An opened drawer takes no second use, so
// it never hands its item over twice.
UseRule drawer(int spot, const std::string& clip) {
  UseRule r = rule(5, spot, nullptr, ItemPart::Partial);
  r.partial = "dr" + std::to_string(spot - 3);
  r.family = {"dr1", "dr2", "dr3", "dr4", "dr5", "dr6"};
  r.when = [spot](Room& room, const Use&) { return !room.flags.get("use", spot); };
  r.effect = [clip, spot](Room& room, const Use& u) {
    if (spot == 7 && u.consumed) advert(room);
    toFrame(room, clip, 2);
  };
  return r;
}

// The five parts of panel2 (items 10, 6, 8, 11, 7).
UseRule panelPart(int item, int spot, int ct, const std::string& g) {
  return rule(item, spot, [ct, g](Room& room, const Use&) {
    room.setFlag("ct" + std::to_string(ct));
    setAlpha(room, "panel2." + g, 1);
    toFrame(room, "storagedevice.stobj9", 2);
    setAlpha(room, "storagedevice.stobj9.stobj18." + g, 1);
    if (auto* l3 = dynamic_cast<level3*>(&room)) l3->fun1();
  });
}

// Rows 17 and 30: either of items 19 and 20, while the clip still shows frame 1.
UseRule eitherKey(int spot, const std::string& clip) {
  UseRule r = rule(19, spot, frameOf(clip, 2));
  r.items = {19, 20};
  r.when = [clip](Room& room, const Use&) { return showsFrame1(room, clip); };
  return r;
}

UseRule barrel(int spot, const std::string& partial, const std::string& label) {
  UseRule r = rule(27, spot, view(label), ItemPart::Partial);
  r.partial = partial;
  r.family = {"br1", "br2"};
  return r;
}

// Item 12 lights one bulb of place1 per use, once all six pieces are held; the count left
// picks the bulb (5 bulb 1 ... 0 bulb 6).
UseRule bulbs() {
  UseRule r = rule(12, 12, nullptr, ItemPart::Count);
  r.when = [](Room& room, const Use&) { return room.gvarr; };
  r.effect = [](Room& room, const Use&) {
    int bulb = 6 - room.gcout;
    if (bulb < 1 || bulb > 6) return;
    room.setFlag("c" + std::to_string(bulb));
    setAlpha(room, "place1.bulp" + std::to_string(bulb), 1);
    setAlpha(room, "place1.bu" + std::to_string(bulb), 0);
    if (room.flags.all(std::vector<std::string>{"c1", "c2", "c3", "c4", "c5", "c6"}))
      toFrame(room, "place1", 5);
  };
  return r;
}

std::vector<UseRule> rules() {
  std::vector<UseRule> t;
  t.push_back(rule(1, 1, frameOf("fishbowl", 3)));
  t.push_back(rule(2, 2, frameOf("fishbowl", 4)));
  t.push_back(rule(4, 3, frameOf("keybox", 2)));
  t.push_back(drawer(4, "thing6"));
  t.push_back(drawer(5, "thing11"));
  t.push_back(drawer(6, "thing7"));
  t.push_back(drawer(7, "thing8"));
  t.push_back(drawer(8, "thing9"));
  t.push_back(drawer(9, "thing10"));
  t.push_back(panelPart(10, 10, 1, "g2"));
  t.push_back(panelPart(6, 25, 2, "g6"));
  t.push_back(panelPart(8, 26, 3, "g4"));
  t.push_back(panelPart(11, 27, 4, "g5"));
  t.push_back(panelPart(7, 28, 5, "g3"));
  t.push_back(rule(18, 11, [](Room& r, const Use&) {
    toFrame(r, "place1", 2);
    advert(r);
  }));
  t.push_back(bulbs());
  t.push_back(eitherKey(13, "place2"));
  t.push_back(rule(23, 14, [](Room& r, const Use&) {
    r.showView("zoom26");
    advert(r);
  }));
  t.push_back(rule(24, 15, frameOf("box", 2)));
  t.push_back(barrel(16, "br1", "zoom33"));
  t.push_back(barrel(17, "br2", "zoom36"));
  t.push_back(rule(30, 18, frameOf("jar", 2)));
  t.push_back(rule(29, 19, frameOf("jar", 4)));
  t.push_back(rule(28, 20, [](Room& r, const Use&) {
    stage::show(r.child("stop_mc"));
    toFrame(r, "jar", 5);
  }));
  t.push_back(rule(32, 21, frameOf("mirror", 2)));
  t.push_back(rule(33, 22, frameOf("mirror", 7)));
  t.push_back(rule(34, 23, frameOf("panel7.stobj35", 2)));
  // Item 36 stays held; 400 ms later the room view's window turns, if the room view still shows.
  t.push_back(rule(36, 24, [](Room& r, const Use&) {
    r.step(400, [](Room& room) { toFrame(room, "window", 2); });
  }, ItemPart::Keep));
  t.push_back(rule(37, 29, frameOf("window", 3)));
  t.push_back(eitherKey(30, "place5"));
  return t;
}

}  // namespace

engine::RoomConfig level3Config() {
  engine::RoomConfig c;
  c.level = 3;
  c.finalView = "zoom51";
  c.bg1array = {"",       "zoom10", "zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom9",
                "zoom7",  "zoom8",  "zoom11", "zoom12", "zoom13", "zoom14", "zoom15",
                "zoom16", "zoom17", "zoom18", "zoom19", "zoom20", "zoom22", "zoom25",
                "zoom28", "zoom35", "zoom32", "zoom38", "zoom41", "zoom46", "zoom23"};
  c.strip = {};  // 37 items, 30 slots, pages over slots 1 to 15 and from 21 down
  c.panels = {
      {1, 3, "open3", {"th4"}, "fr1"},    {2, 9, "", {"th18"}, "fr2"},
      {3, 21, "", {"th22"}, "fr3"},       {4, 22, "", {"th23"}, "fr4"},
      {5, 25, "open30", {"th26"}, "fr5"}, {6, 26, "", {"th27"}, "fr6"},
      {7, 35, "", {"th36"}, "fr7"},       {8, 31, "vt1", {"th37"}, "fr8"},
  };
  c.releases = {
      {1, "open4", "fr12", 3},
      {3, "open26", "fr14", 25},
      {6, "open35", "fr15", 36},
      {7, "open40", "fr16", 31},
  };
  c.counted = {12, 6, {12, 13, 14, 15, 16, 17}};
  c.stepsOutliveView = true;
  c.rules = rules();
  return c;
}

level3::level3() : Room(level3Config()) {}

void level3::zd2fun() { showView("zoom29"); }

void level3::fun1() {
  if (!flags.all(std::vector<std::string>{"ct1", "ct2", "ct3", "ct4", "ct5"})) return;
  if (auto* p = childAs<stage::Clip>("panel2")) p->gotoAndStop(2);
  advert(*this);
}

void level3::pickupStep() {
  if (!flag("th34") || flag("onevar1")) return;
  setFlag("onevar1");
  if (auto* m = childAs<stage::Clip>("mirror")) m->gotoAndStop(6);
}

void level3::viewScript(int, const std::string& label) {
#ifdef ESCAPE_LEVEL3_PARTS
  l3::runView(*this, label);
#else
  if (label == "zoom28")
    if (auto* b = child("zd2")) {
      b->buttonMode = true;
      b->on<&level3::zd2fun>(stage::Ev::PointerDown, *this);
    }
#endif
}

}  // namespace levels
