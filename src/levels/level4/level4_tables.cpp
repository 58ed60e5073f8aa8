// Level 4's constants, its ten inspection panels, its 23 use rules and its two releases.
#include "engine/room_config.h"
#include "levels/level4/level4.h"

namespace levels {

namespace {

using engine::Room;
using engine::Use;

stage::Clip* clipAt(Room& r, std::string_view path) { return r.findAs<stage::Clip>(path); }

// Sends the clip at `path` to a frame; a clip that is not on the view shown is skipped.
bool drive(Room& r, std::string_view path, int frame) {
  auto* c = clipAt(r, path);
  if (c) c->gotoAndStop(frame);
  return c != nullptr;
}

void advert(Room& r) {
  if (auto* sh = r.shell()) sh->interAdFun();
}

// Rules 1 to 3 drive whichever wood block stands on the view shown: the block of "zoom5", or
// its copy on "zoom4" and the room view. The blocker shows only when a block was driven, and
// that block's animation hides it again.
void wood(Room& r, int frame, bool blocks) {
  for (auto* path : {"wood.woodin", "woodout.wood.woodin"})
    if (auto* c = clipAt(r, path)) {
      if (blocks) stage::show(r.child("stop_mc"));
      c->gotoAndStop(frame);
      return;
    }
}

// The five coins: when the last of them is placed the coin box opens, with an advert.
void coins(Room& r) {
  if (!static_cast<level4&>(r).allCoins()) return;
  drive(r, "coinbox", 18);
  advert(r);
}

engine::UseRule to(std::vector<int> items, int spot, std::string path, int frame, bool ad = false) {
  engine::UseRule rule;
  rule.items = std::move(items);
  rule.spot = spot;
  rule.effect = [path = std::move(path), frame, ad](Room& r, const Use&) {
    drive(r, path, frame);
    if (ad) advert(r);
  };
  return rule;
}

engine::UseRule with(std::vector<int> items, int spot, std::function<void(Room&, const Use&)> fx) {
  engine::UseRule rule;
  rule.items = std::move(items);
  rule.spot = spot;
  rule.effect = std::move(fx);
  return rule;
}

// Rules 13 and 18 hide their own spot, a child of the room.
engine::UseRule hidingSpot(int item, int spot, std::string path, int frame) {
  auto rule = to({item}, spot, path, frame);
  auto drive = rule.effect;
  rule.effect = [spot, drive](Room& r, const Use& u) {
    stage::hide(r.child("hitstobj", spot));
    drive(r, u);
  };
  return rule;
}

std::vector<engine::UseRule> rules() {
  std::vector<engine::UseRule> t;
  t.push_back(with({1}, 1, [](Room& r, const Use&) { wood(r, 2, false); }));
  t.push_back(with({3}, 2, [](Room& r, const Use&) { wood(r, 4, true); }));
  t.push_back(with({4}, 3, [](Room& r, const Use&) { wood(r, 10, true); }));
  t.push_back(with({7, 8, 9}, 4, [](Room& r, const Use& u) {
    r.setFlag("br" + std::to_string(u.item - 6));
    drive(r, "coinbox.gold", 2);
    coins(r);
  }));
  t.push_back(with({5, 6}, 5, [](Room& r, const Use& u) {
    r.setFlag("dr" + std::to_string(u.item - 4));
    drive(r, "coinbox.silver", 2);
    coins(r);
  }));
  t.push_back(to({10}, 6, "box", 2));
  t.push_back(to({11}, 7, "box", 3));
  t.push_back(to({12}, 8, "panel1.stobj13", 2));
  t.push_back(to({14}, 9, "redbox", 2));
  t.push_back(to({16}, 10, "wheel", 2));
  t.push_back(to({18}, 11, "pipe", 2, true));
  t.push_back(to({22}, 12, "pipe", 3));
  t.push_back(hidingSpot(23, 13, "key1", 2));
  t.push_back(to({24}, 14, "glass", 2));
  t.push_back(to({27}, 15, "panel4.stobj25", 2, true));
  t.push_back(to({28}, 16, "panel6.stobj29", 2));
  t.push_back(to({30}, 17, "well", 2));
  t.push_back(hidingSpot(31, 18, "monkey", 5));
  t.push_back(to({32}, 19, "locker", 2, true));
  t.push_back(to({34}, 20, "parrot", 2));
  auto clue = to({33}, 21, "clue", 2, true);
  clue.gate = "use20";
  t.push_back(clue);
  auto wheel = with({36}, 22, [](Room& r, const Use&) {
    static_cast<level4&>(r).freefun3();
    drive(r, "hand.hand1.hand2", 2);
  });
  wheel.gate = "pan10";
  t.push_back(wheel);
  t.push_back(to({19}, 23, "panel10.stobj20", 2));
  return t;
}

}  // namespace

engine::RoomConfig level4Config() {
  engine::RoomConfig c;
  c.level = 4;
  c.finalView = "";  // funn ends the level when the boat's tween completes
  c.bg1array = {"",       "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom6",
                "zoom7",  "zoom8",  "zoom9",  "zoom10", "zoom12", "zoom13",
                "zoom15", "zoom16", "zoom19", "zoom20", "zoom23", "zoom25"};
  // 36 markers and icons; compaction and paging reach slots 1 to 30.
  c.strip.items = 36;
  c.strip.startGlow = 36;
  c.strip.freeSearch = 36;
  c.strip.compactSlots = 30;
  c.strip.capacity = 28;
  c.strip.nextMoveLast = 30;
  c.strip.prevMoveFirst = 30;
  c.panels = {
      {1, 13, "", {"th14"}, "fr1"},
      {2, 17, "", {"th18", "th19", "th21"}, "fr2"},
      {3, 2, "", {"th27"}, "fr3"},
      {4, 25, "", {"th28"}, "fr4"},
      {5, 26, "", {"th29"}, "fr5"},
      {6, 29, "", {"th30"}, "fr6"},
      {7, 35, "pan12", {}, ""},  // always gives item 35 back; freefun4 takes it
      {8, 15, "pan10", {}, ""},  // always gives item 15 back; freefun3 takes it
      {9, 21, "", {"th20"}, "fr9"},
      {10, 20, "", {"th36"}, "fr10"},
  };
  c.rules = rules();
  c.releases = {{3, "use22", "fr15", 15}, {4, "pan11", "fr16", 35}};
  return c;
}

}  // namespace levels
