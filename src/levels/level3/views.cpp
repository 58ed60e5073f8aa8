#include "levels/level3/views.h"

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/object_clip.h"
#include "levels/level3/level3.h"

namespace levels::l3 {

namespace {

using engine::Room;
using engine::sendTo;
using Script = void (*)(Room&);

std::string num(const char* family, int n) { return family + std::to_string(n); }

// Sends the room's clip at `path` to frame f when `flag` is set.
void restore(Room& r, const char* flag, const char* path, int f) {
  if (r.flag(flag)) sendTo(&r, path, f);
}

// Consumes a cue flag: when set, it is cleared and the clip's scene starts.
bool cue(Room& r, const char* flag) {
  if (!r.flag(flag)) return false;
  r.setFlag(flag, false);
  return true;
}

void spotOn(Room& r, const std::string& path) { r.wireSpot(r.find(path)); }

// States that the room view shares with a close-up: the mirror's stages, the jar's, the green box.
void mirrorStages(Room& r) {
  restore(r, "ta6", "mirror", 3);
  restore(r, "ta1", "mirror", 4);
  restore(r, "ta5", "mirror", 5);
}

void jarStages(Room& r) {
  restore(r, "use18", "jar", 3);
  restore(r, "use19", "jar", 4);
  restore(r, "pv4", "jar", 12);
}

void greenBoxState(Room& r) {
  restore(r, "open35", "greenbox", 3);
  restore(r, "open40", "greenbox.bone", 2);
}

void roomView(Room& r) {
  r.setHotspots(true);
  spotOn(r, "hitstobj24");
  if (r.flag("use24")) r.setHotspots(false);
  if (r.flag("pan4")) r.setHotspots(true);
  spotOn(r, "hitstobj29");
  restore(r, "use29", "window", 3);
  restore(r, "open1", "bookselfbg", 2);
  restore(r, "open5", "fishbowlbg", 2);
  restore(r, "use2", "fishbowlbg", 8);
  for (int n : {2, 12, 13, 14, 15, 16, 17})
    if (r.flags.get("th", n)) stage::hide(r.child("thing", n));
  // Drawers' copies, by their use spots 4 to 9.
  constexpr std::array<int, 6> drawerItems{6, 11, 7, 8, 9, 10};
  for (int k = 0; k < 6; ++k)
    if (r.flags.get("use", 4 + k)) sendTo(&r, num("thing", drawerItems[static_cast<std::size_t>(k)]) + "bg", 4);
  restore(r, "use3", "keyboxbg", 4);
  restore(r, "open4", "puzpaperbg", 2);
  restore(r, "use11", "place1", 3);
  restore(r, "open9", "place1", 6);
  restore(r, "open10", "redboxbg", 2);
  restore(r, "use13", "place3", 2);
  if (cue(r, "open11")) {
    r.setHotspots(false);
    sendTo(&r, "place3", 4);
  }
  if (r.flag("ta2")) {
    sendTo(&r, "place3", 8);
    r.setHotspots(true);
  }
  if (r.flag("cs")) {
    sendTo(&r, "window.door", 5);
    r.setHotspots(false);
  }
  restore(r, "open15", "place3", 11);
  restore(r, "open25", "diffrencebg", 2);
  restore(r, "use15", "box", 2);
  restore(r, "open26", "box", 4);
  restore(r, "pv1", "barrel1", 2);
  restore(r, "pv2", "barrel2", 2);
  jarStages(r);
  if (r.flag("th33")) stage::hide(r.child("thing33"));
  mirrorStages(r);
  greenBoxState(r);
  if (r.flag("open35"))
    if (auto* s = r.child("hitstobj24")) {
      s->setVisible(false);
      s->buttonMode = false;
      s->off<&Room::hitobject>(stage::Ev::PointerDown, r);
    }
}

// A drawer's close-up: the key's spot on the drawer, the drawer open once used.
template <int Spot, int Item>
void drawerView(Room& r) {
  std::string drawer = num("thing", Item);
  spotOn(r, drawer + num(".hitstobj", Spot));
  if (r.flags.get("use", Spot)) sendTo(&r, drawer, 4);
}

void zoom3(Room& r) {
  if (cue(r, "open5")) sendTo(&r, "fishbowl", 2);
  restore(r, "open2", "fishbowl", 9);
  restore(r, "use2", "fishbowl", 8);
}

void zoom9(Room& r) {
  drawerView<6, 7>(r);
  spotOn(r, "mirror.hitstobj21");
  mirrorStages(r);
}

void zoom10(Room& r) {
  restore(r, "open1", "bookself", 2);
  drawerView<7, 8>(r);
}

template <int Piece>
void pieceView(Room& r) {
  r.wirePickup(r.child("thing", Piece));
}

void zoom14(Room& r) {
  pieceView<13>(r);
  restore(r, "pv4", "jar1", 12);
}

// The box as the views "zoom15", "zoom22" and "zoom28" show it.
void boxState(Room& r) {
  restore(r, "use15", "box", 2);
  restore(r, "open26", "box", 4);
}

void zoom15(Room& r) {
  pieceView<14>(r);
  restore(r, "open10", "redboxbg", 2);
  boxState(r);
}

void zoom19(Room& r) {
  spotOn(r, "place1.hitstobj11");
  restore(r, "use11", "place1", 4);
  restore(r, "open9", "place1", 6);
}

void zoom22(Room& r) {
  spotOn(r, "place2.hitstobj13");
  restore(r, "use13", "place2", 2);
  boxState(r);
}

void zoom23(Room& r) {
  if (cue(r, "open12")) sendTo(&r, "place4", 2);
  restore(r, "ta2", "place4", 3);
  restore(r, "open15", "place4", 6);
}

void zoom25(Room& r) {
  spotOn(r, "hitstobj14");
  restore(r, "open25", "diiffrence", 2);
}

// zd2 leads to the inner box's lock until the inner box has been shown open.
void zoom28(Room& r) {
  spotOn(r, "box.hitstobj15");
  restore(r, "use15", "box", 2);
  auto* zd2 = r.child("zd2");
  auto* room = dynamic_cast<levels::level3*>(&r);
  if (zd2 && room) {
    zd2->buttonMode = true;
    zd2->on<&levels::level3::zd2fun>(stage::Ev::PointerDown, *room);
  }
  if (r.flag("ta3") && zd2 && room) {
    zd2->setVisible(false);
    zd2->buttonMode = false;
    zd2->off<&levels::level3::zd2fun>(stage::Ev::PointerDown, *room);
  }
  if (r.flag("open26")) {
    stage::hide(zd2);
    sendTo(&r, "box", 4);
  }
}

void zoom38(Room& r) {
  spotOn(r, "jar.hitstobj18");
  jarStages(r);
}

const std::map<std::string, Script, std::less<>>& scripts() {
  static const std::map<std::string, Script, std::less<>> m{
      {"bg1", roomView},
      {"zoom2", [](Room& r) { r.wirePickup(r.child("thing2")); }},
      {"zoom3", zoom3},
      {"zoom4", [](Room& r) { restore(r, "open6", "bowl", 2); }},
      {"zoom5", [](Room& r) { restore(r, "open4", "puzpaper", 2); }},
      {"zoom6",
       [](Room& r) {
         spotOn(r, "keybox.hitstobj3");
         restore(r, "use3", "keybox", 4);
       }},
      {"zoom7", drawerView<4, 6>},
      {"zoom8", drawerView<5, 11>},
      {"zoom9", zoom9},
      {"zoom10", zoom10},
      {"zoom11", drawerView<8, 9>},
      {"zoom12", drawerView<9, 10>},
      {"zoom13", pieceView<12>},
      {"zoom14", zoom14},
      {"zoom15", zoom15},
      {"zoom16", pieceView<15>},
      {"zoom17", pieceView<16>},
      {"zoom18", pieceView<17>},
      {"zoom19", zoom19},
      {"zoom20", [](Room& r) { restore(r, "open10", "redbox", 2); }},
      {"zoom22", zoom22},
      {"zoom23", zoom23},
      {"zoom25", zoom25},
      {"zoom26", [](Room& r) { stage::hide(r.child("back_btn")); }},
      {"zoom28", zoom28},
      {"zoom32",
       [](Room& r) {
         spotOn(r, "barrelb.hitstobj16");
         restore(r, "pan1", "barrelb", 2);
       }},
      {"zoom33", [](Room& r) { restore(r, "use16", "cap", 2); }},
      {"zoom35",
       [](Room& r) {
         spotOn(r, "barrels.hitstobj17");
         restore(r, "pan2", "barrels", 2);
       }},
      {"zoom36", [](Room& r) { restore(r, "use17", "cap2", 2); }},
      {"zoom38", zoom38},
      {"zoom39", [](Room& r) {
         if (cue(r, "pv3")) sendTo(&r, "fire", 2);
       }},
      {"zoom41", [](Room& r) { r.wirePickup(r.child("thing33")); }},
      {"zoom45",
       [](Room& r) {
         r.setFlag("pan4");
         r.setFlag("vt");
       }},
      {"zoom46", greenBoxState},
      {"zoom50",
       [](Room& r) {
         spotOn(r, "place5.hitstobj30");
         restore(r, "use30", "place5", 2);
       }},
  };
  return m;
}

}  // namespace

void runView(Room& room, std::string_view label) {
  auto it = scripts().find(label);
  if (it != scripts().end()) it->second(room);
}

}  // namespace levels::l3
