#include "levels/level4/level4.h"

#include <vector>

#include "engine/object_clip.h"
#include "stage/runtime.h"

namespace levels {

level4::level4() : Room(level4Config()) {}

void level4::sendTo(std::string_view path, int frame) { engine::sendTo(this, path, frame); }

void level4::zs2fun() { gotoAndStop(6); }

// The first ordinary pick-up after item 17 came from the wheel hides the wheel's zs4 once more.
void level4::pickupStep() {
  if (!flag("th17") || flag("onevar")) return;
  setFlag("onevar");
  stage::hide(find("wheel.zs4"));
}

void level4::nothingSelected(int spot) {
  const std::string label = currentLabel();
  if (spot == 13 && label == "zoom15") {
    // The key plays from its frame 1 on, to the end the art gives it.
    if (auto* key = findAs<stage::Clip>("key1.key")) {
      key->gotoAndStop(1);
      key->play();
    }
  } else if (spot == 18 && label == "zoom20") {
    sendTo("monkey", 2);
  }
}

void level4::funn() {
  // The end begins when the sail ends, wherever the player is: the engine keeps the score and
  // progress of a room the shell still holds, and moves to the level-complete page only while
  // the level host still shows this level.
  finishLevel();
}

// A spot of the room wired while it is live, hidden and inert once spent.
void level4::spotUntil(std::string_view name, bool spent) {
  auto* s = child(name);
  if (!s) return;
  if (!spent) {
    wireSpot(s);
    return;
  }
  s->setVisible(false);
  s->buttonMode = false;
  s->off<&Room::hitobject>(stage::Ev::PointerDown, *this);
}

namespace {

// A restore: when the flag is set, the clip at the path goes to the frame. Later rows of the
// same clip override earlier ones, so a clip ends on its furthest stage.
struct Restore {
  const char* flag;
  const char* path;
  int frame;
};

// What a close-up's script wires and restores, in this order: pick-ups, spots, then the
// restores (a view's own work, such as spots 13 and 18 spent, comes between).
struct ViewRow {
  const char* label;
  std::vector<const char*> pickups, spots;
  std::vector<Restore> restores;
};

const std::vector<ViewRow>& views() {
  static const std::vector<ViewRow> rows = {
      {"zoom1", {}, {}, {{"open1", "knife", 2}}},
      {"zoom2", {"thing3"}, {}, {}},
      {"zoom3", {"thing4"}, {}, {}},
      {"zoom4", {}, {}, {{"use1", "woodout.wood.woodin", 3}, {"use2", "woodout.wood.woodin", 9},
                          {"use3", "woodout.wood.woodin", 14}}},
      {"zoom5", {}, {"wood.woodin.hitstobj1"},
       {{"use1", "wood.woodin", 3}, {"use2", "wood.woodin", 9}, {"use3", "wood.woodin", 14}}},
      {"zoom6", {}, {}, {{"use4", "coinbox.gold", 4}, {"use5", "coinbox.silver", 4}}},
      {"zoom7", {"thing13"}, {}, {}},
      {"zoom8", {}, {"box.hitstobj6"}, {{"use6", "box", 2}, {"use7", "box", 4}}},
      {"zoom9", {}, {"redbox.hitstobj9"},
       {{"use9", "redbox", 2}, {"open3", "redbox", 2}, {"open4", "redbox", 3}, {"open5", "redbox", 4}}},
      {"zoom10", {}, {"wheel.hitstobj10"}, {{"pan8", "wheel", 6}}},
      {"zoom12", {"thing22"}, {}, {}},
      {"zoom13", {}, {"pipe.hitstobj11"},
       {{"use11", "pipe", 2}, {"use12", "pipe", 3}, {"open10", "pipe", 9}}},
      {"zoom15", {}, {}, {{"open11", "key1", 7}}},
      {"zoom16", {}, {"glass.hitstobj14"}, {{"use14", "glass", 4}, {"ac", "glass.engine.engine1", 2}}},
      {"zoom19", {}, {"well.hitstobj17"}, {{"use17", "well", 5}}},
      {"zoom20", {}, {}, {{"open15", "monkey", 10}}},
      {"zoom22", {}, {}, {{"ac", "hand.hand1", 2}}},
      {"zoom23", {}, {"locker.hitstobj19"}, {{"use19", "locker", 4}, {"pan11", "locker", 5}}},
      {"zoom25", {}, {"hitstobj20", "hitstobj21"}, {{"use20", "parrot", 9}, {"use21", "clue", 3}}},
  };
  return rows;
}

// The room view's restores, after the pick-up copies are hidden: the knife, then the coin box
// (all five coins), then these; the wheel's one-time signal open6 comes between the red box
// and the wheel's own stages.
const std::vector<Restore> kRoomBefore = {{"use6", "box", 2},     {"use7", "box", 4},
                                          {"open3", "redbox", 2}, {"open4", "redbox", 3},
                                          {"open5", "redbox", 4}};
const std::vector<Restore> kRoomAfter = {
    {"pan8", "wheel", 6},     {"open7", "wheel", 7},     {"use11", "pipe", 2},
    {"use12", "pipe", 3},     {"open10", "pipe", 9},     {"open11", "key1", 7},
    {"use14", "glass", 4},    {"use17", "well", 5},      {"open15", "monkey", 10},
    {"use20", "parrot", 9},   {"use21", "clue", 3},      {"ac", "glass.engine.engine1", 2},
    {"pan2", "glass.engine.engine1.wheel", 2},  // the hotspots are off then (hotspotsOn)
    {"use19", "locker", 4},   {"pan11", "locker", 5},    {"use1", "woodout.wood.woodin", 3},
    {"use2", "woodout.wood.woodin", 9},                  {"use3", "woodout.wood.woodin", 14}};

void restore(engine::Room& room, const std::vector<Restore>& rows) {
  for (auto& r : rows)
    if (room.flag(r.flag))
      if (auto* c = room.findAs<stage::Clip>(r.path)) c->gotoAndStop(r.frame);
}

}  // namespace

bool level4::allCoins() const {
  return flags.all(std::vector<std::string>{"br1", "br2", "br3", "dr1", "dr2"});
}

void level4::roomView() {
  for (int n : {3, 24, 4, 22, 13})
    if (flag("th" + std::to_string(n))) stage::hide(child("thing", n));
  if (flag("open1")) sendTo("knife", 2);
  if (allCoins()) sendTo("coinbox", 18);
  restore(*this, kRoomBefore);
  if (flag("open6")) {
    setFlag("open6", false);
    sendTo("wheel", 5);
  }
  restore(*this, kRoomAfter);
  if (flag("th17"))
    if (auto* zs4 = find("wheel.zs4")) {
      zs4->setVisible(false);
      zs4->buttonMode = false;
    }
}

void level4::viewScript(int, const std::string& label) {
  if (label == "bg1") return roomView();
  for (auto& v : views())
    if (label == v.label) {
      for (auto* p : v.pickups) wirePickup(child(p));
      for (auto* s : v.spots) wireSpot(find(s));
      if (label == "zoom4") {
        if (auto* z = child("zs2")) {
          z->buttonMode = true;
          z->on<&level4::zs2fun>(stage::Ev::PointerDown, *this);
        }
      } else if (label == "zoom15") {
        spotUntil("hitstobj13", flag("use13") || flag("open11"));
      } else if (label == "zoom20") {
        spotUntil("hitstobj18", flag("use18") || flag("open16"));
      }
      restore(*this, v.restores);
    }
  if (label == "zoom6") {
    if (allCoins()) sendTo("coinbox", 18);
  } else if (label == "zoom27") {
    setFlag("pan7");
  } else if (label == "zoom31") {
    stage::hide(child("back_btn"));
    if (auto* boat = child("boat")) {
      std::weak_ptr<stage::DisplayObject> w = weak_from_this();
      stage::rt().tweens().to(boat->shared_from_this(), {.x = 901.45, .y = 162.2}, 3000,
                              stage::Ease::Linear, [w] {
                                if (auto self = w.lock()) static_cast<level4&>(*self).funn();
                              });
    }
  }
}

}  // namespace levels
