// The small rooms given inline for the engine's and the toolkit's tests, one for each generation
// of the room engine, on one fixture (Tiny) that makes the room of either.
//
// The first generation's room "tiny": thirteen views ("bg1", "zoom1" to "zoom12", the last
// ending the level), four hotspots, a view button, a few pick-ups, spots and object clips,
// three inspection panels, and a strip of 37 markers and 37 icons.
// The second generation's room "g2room": eight views ("bg1", "zoom1" to "zoom6", "zoom11"),
// hotspots on the room view and on the close-up "zoom1", a view button, use spots on two views
// and inside a panel, a clip with a pending step, two inspection panels, and a strip of 30
// markers and 30 icons, every icon visible from the start outside the window.
// Both lay their strips out as the rooms do (five places at the foot of the stage, the rest out
// of sight) and stack their parts as every room does: the views, the back button, the panels'
// blocker, the strip and its arrows with their covers, the panels, the animation blocker.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/gen2/room.h"
#include "engine/toolkit/object_clip.h"
#include "rooms/kit.h"

namespace enginetest {

enum class Gen { First, Second };

inline constexpr int kLevel = 5;       // the first generation's room
inline constexpr int kGen2Items = 30;  // the second generation's room: items, the last counted

// ---- The art -------------------------------------------------------------------------------

// A child placed in a symbol.
inline std::string place(const std::string& sym, const std::string& name, double x, double y,
                         const std::string& more = "") {
  return R"({"symbol": ")" + sym + R"(", "name": ")" + name + R"(", "x": )" + std::to_string(x) +
         R"(, "y": )" + std::to_string(y) + more + "}";
}
// A child standing on frame f only.
inline std::string onFrame(int f) {
  return R"(, "span": [)" + std::to_string(f) + ", " + std::to_string(f) + "]";
}

// The strip's markers pos1..markers and icons stobj1..icons, icon n at (x0 + dx * (n - 1), y);
// the icon `counted` holds the count text.
struct StripArt {
  int markers = 0, icons = 0, counted = 0;
  double x0 = 0, dx = 0, y = 0;
};

// A room symbol: its views in frame order, the children that stand on them, its panels (where
// they wait) and the room-wide parts every room has.
struct RoomArt {
  std::string name;
  std::vector<std::string> labels;  // frame 1 first
  std::string views;                // children ending with a comma
  std::string panels;               // children ending with a comma
  bool stopMcShown = false;         // the animation blocker at the start
  StripArt strip;
  std::string symbols;              // the room's own symbols (icon, panels ...), ending with a comma
};

inline std::string document(const RoomArt& a) {
  std::string labels;
  for (std::size_t f = 0; f < a.labels.size(); ++f)
    labels += (f ? ", \"" : "\"") + a.labels[f] + "\": " + std::to_string(f + 1);
  std::string strip;
  for (int i = 1; i <= a.strip.markers; ++i)
    strip += place("marker", "pos" + std::to_string(i), i <= 5 ? 330 + 120 * (i - 1) : 1400 + 120 * (i - 6),
                   670) + ",\n";
  for (int n = 1; n <= a.strip.icons; ++n)
    strip += place(n == a.strip.counted ? "countIcon" : "icon", "stobj" + std::to_string(n),
                   a.strip.x0 + a.strip.dx * (n - 1), a.strip.y) + (n < a.strip.icons ? ",\n" : "\n");
  return R"({"symbols": {
    ")" + a.name + R"(": {"frames": )" + std::to_string(a.labels.size()) + R"(, "labels": {)" + labels +
         R"(}, "children": [
      {"symbol": "viewBack"},
      )" + a.views + R"(
      {"symbol": "backButton", "name": "back_btn", "x": 90, "y": 670, "visible": false},
      {"symbol": "blockerArea", "name": "panel_stop_mc", "visible": false},
      {"symbol": "strip", "name": "storagedevice"},
      {"symbol": "button", "name": "prev_inv", "x": 215, "y": 670, "alpha": 0.58},
      {"symbol": "button", "name": "next_inv", "x": 925, "y": 670, "alpha": 0.58},
      {"symbol": "button", "name": "phit", "x": 215, "y": 670},
      {"symbol": "button", "name": "nhit", "x": 925, "y": 670},
      )" + a.panels + R"(
      {"symbol": "blockerArea", "name": "stop_mc")" + (a.stopMcShown ? "" : R"(, "visible": false)") + R"(}
    ]},
    )" + a.symbols + R"(
    "viewBack": {"kind": "shape", "rect": [0, 0, 1280, 620]},
    "hotspot": {"rect": [-60, -35, 120, 70]},
    "button": {"rect": [-45, -35, 90, 70]},
    "spot": {"rect": [-40, -30, 80, 60]},
    "backButton": {"rect": [-45, -35, 90, 70]},
    "blockerArea": {"rect": [0, 0, 1280, 768]},
    "strip": {"children": [
      {"symbol": "stripBack"},
      )" + strip + R"(
    ]},
    "stripBack": {"kind": "shape", "rect": [270, 625, 600, 90]},
    "marker": {"rect": [-55, -40, 110, 80]},
    "countIcon": {"rect": [-40, -30, 80, 60], "children": [{"symbol": "count", "name": "txt1"}]},
    "count": {"kind": "text", "rect": [-20, -12, 40, 24], "text": ""}
  }})";
}

// The first generation's room, in the library "tiny".
inline std::string tinyArt() {
  RoomArt a{.name = "tiny", .labels = {"bg1"}, .strip = {37, 37, 12, 1500, 100, 900}};
  for (int n = 1; n <= 12; ++n) a.labels.push_back("zoom" + std::to_string(n));
  for (int n = 1; n <= 4; ++n)
    a.views += place("hotspot", "hit" + std::to_string(n), 100 + 150 * (n - 1), 170, onFrame(1)) + ",\n";
  a.views += R"(
      {"symbol": "viewButton", "name": "zd", "span": [3, 3], "x": 640, "y": 300},
      {"symbol": "pickup", "name": "thing7", "span": [5, 5], "x": 100, "y": 300},
      {"symbol": "spot", "name": "hitstobj3", "span": [5, 5], "x": 250, "y": 300},
      {"symbol": "lamp", "name": "lamp", "span": [5, 5], "x": 400, "y": 300},
      {"symbol": "box", "name": "box", "span": [5, 5], "x": 900, "y": 300},
      {"symbol": "spot", "name": "hitstobj29", "span": [6, 6], "x": 250, "y": 300},
      {"symbol": "lock", "name": "lock", "span": [7, 7], "x": 400, "y": 300},
      {"symbol": "codeDisplay", "name": "code", "span": [8, 8], "x": 400, "y": 300},)";
  for (int n = 1; n <= 3; ++n) {
    const std::string k = std::to_string(n);
    a.panels += place("panel" + k, "panel" + k, 594.15, 1406.3, R"(, "visible": false)") + ",\n";
    a.symbols += R"("panel)" + k + R"(": {"frames": 2, "stops": [1, 2], "rect": [-300, -220, 600, 440],
        "children": [)" + place("closeControl", "close" + k, 245, -185) + "]},\n";
  }
  a.symbols += R"(
    "viewButton": {"rect": [-70, -35, 140, 70]},
    "pickup": {"rect": [-40, -30, 80, 60]},
    "lamp": {"frames": 5, "stops": [1, 2, 3, 4, 5], "rect": [-50, -50, 100, 100]},
    "box": {"frames": 3, "stops": [1, 2, 3], "rect": [-100, -60, 200, 120], "children": [
      {"symbol": "spot", "name": "hitstobj4", "x": -50, "y": 0},
      {"symbol": "pickup", "name": "thing8", "x": 50, "y": 0},
      {"symbol": "dial", "name": "lid", "x": 0, "y": -40, "span": [3, 3]}]},
    "dial": {"frames": 4, "stops": [1, 2, 3, 4], "rect": [-30, -30, 60, 60]},
    "lock": {"rect": [-150, -50, 300, 100], "children": [
      {"symbol": "dial", "name": "g1", "x": -80, "y": 0},
      {"symbol": "dial", "name": "g2", "x": 0, "y": 0},
      {"symbol": "dial", "name": "g3", "x": 80, "y": 0}]},
    "codeDisplay": {"rect": [-150, -50, 300, 100], "children": [
      {"symbol": "dial", "name": "g1", "x": -80, "y": 0},
      {"symbol": "dial", "name": "g2", "x": 0, "y": 0},
      {"symbol": "dial", "name": "g3", "x": 80, "y": 0}]},
    "runner": {"frames": 7, "children": [{"symbol": "goArea", "name": "go", "x": 600, "y": 300}]},
    "goArea": {"rect": [0, 0, 40, 40]},
    "icon": {"frames": 4, "stops": [1, 2, 3, 4], "rect": [-40, -30, 80, 60]},
    "closeControl": {"rect": [-45, -25, 90, 50]},)";
  return document(a);
}

// The second generation's room, in the library "g2".
inline std::string gen2Art() {
  RoomArt a{.name = "g2room",
            .labels = {"bg1", "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom11"},
            .stopMcShown = true,
            .strip = {30, kGen2Items, kGen2Items, -200, 0, 670}};
  for (const std::string& child :
       {place("hotspot", "hit1", 100, 170, onFrame(1)), place("hotspot", "hit2", 300, 170, onFrame(1)),
        place("hotspot", "hit4", 500, 170, onFrame(1)), place("hotspot", "hit3", 100, 170, onFrame(2)),
        place("button", "zss1", 640, 400, onFrame(2)), place("spot", "hitstobj1", 250, 300, onFrame(3)),
        place("stepper", "stepper", 600, 300, onFrame(3)), place("spot", "hitstobj1", 250, 300, onFrame(4)),
        place("spot", "hitstobj2", 450, 300, onFrame(4))})
    a.views += child + ",\n";
  for (int n = 1; n <= 2; ++n)
    a.panels += place("panel" + std::to_string(n), "panel" + std::to_string(n), -1037, 330,
                      R"(, "visible": false)") + ",\n";
  a.symbols = R"(
    "stepper": {"frames": 2, "rect": [-40, -30, 80, 60]},
    "icon": {"rect": [-40, -30, 80, 60]},
    "panel1": {"rect": [-300, -220, 600, 440], "children": [
      )" + place("button", "close1", 245, -185) + "," + place("spot", "hitstobj5", 0, 0) + R"(]},
    "panel2": {"rect": [-300, -220, 600, 440], "children": [
      )" + place("button", "close2", 245, -185) + R"(]},)";
  return document(a);
}

// ---- The tables ----------------------------------------------------------------------------

// The first generation's room: its hotspots, panels, releases, counted item and the view button
// of "zoom2". Tests add rules and view rows of their own.
inline engine::RoomConfig tinyConfig() {
  engine::RoomConfig c;
  c.level = kLevel;
  c.finalView = "zoom12";
  c.bg1array = {"", "zoom1", "zoom2", "zoom4", "zoom5"};
  //          panel item gate     result            latch
  c.panels = {{1, 3, "open3", {"th4"}, "fr1"},
              {2, 9, "", {"th18"}, "fr2"},
              {3, 21, "vt1", {"th22", "ct1"}, "fr3"}};  // a result of two flags
  //            freefunN gate     latch   item
  c.releases = {{1, "open4", "fr12", 3}, {3, "open26", "fr14", 25}};
  c.counted = {.item = 12, .pieces = 6, .pickups = {12, 13, 14, 15, 16, 17}};
  c.views = {{.label = "zoom2", .taps = {{.path = "zd", .view = "zoom3"}}},
             {.label = "zoom4", .pickups = {"thing7", "box.thing8"}, .spots = {"hitstobj3", "box.hitstobj4"}}};
  return c;
}

// The second generation's room (its own tables; the generation's rules come with the room).
// Tests add rules of their own.
inline engine::RoomConfig gen2Tables() {
  engine::RoomConfig c;
  c.level = 9;
  c.finalView = "zoom5";
  c.afterLeave = engine::AfterLeave::Nothing;
  c.bg1array = {"", "zoom1", "zoom2", "zoom4", "zoom6"};
  c.strip.items = kGen2Items;
  //          panel item gate result  latch
  c.panels = {{1, 1, "", {"th2", "th5"}, "fr1"}, {2, 3, "", {}, ""}};
  //            freefunN gate latch item
  c.releases = {{1, "open1", "fr9", 3}, {2, "", "fr8", 4}};
  c.counted = {.item = kGen2Items, .pieces = 2, .pickups = {31, 32}};  // pieces thing31, thing32
  c.views = {{.label = "zoom1", .back = "bg1", .taps = {{"zss1", "zoom3"}}, .ownHotspots = true},
             {.label = "zoom2", .back = "bg1", .spots = {"hitstobj1"}},
             {.label = "zoom3", .back = "zoom1", .spots = {"hitstobj1", "hitstobj2"}},
             {.label = "zoom4", .back = "zoom1"},
             {.label = "zoom5", .noBack = true, .backHidden = true},
             {.label = "zoom6", .back = "bg1", .backHidden = true}};
  return c;
}

// A clip whose frame 1 starts a step of 300 ms: a flag, its own frame 2 and the view "zoom4".
struct Stepper : engine::ObjectClip {
 protected:
  void frames() override {
    frame(1, [this] {
      later(300, [](engine::RoomBase& r) { r.setFlag("stepped"); });
      stepTo(300, 2);
      stepToView(300, "zoom4");
    });
  }
};

// ---- The room and the fixture --------------------------------------------------------------

// The room of either generation (the second's tables under its rules, as engine::gen2::Room
// takes them), with its hooks recorded.
struct TinyRoom : engine::Room {
  TinyRoom(engine::RoomConfig c, Gen g)
      : Room(g == Gen::Second ? engine::gen2::second(std::move(c)) : std::move(c)) {}
  std::vector<std::string> hooks;  // "pickup taken=<th flags set> held=<items held>", "nothing@<spot>"
  std::vector<std::string> backs;  // the view shown and the stack's size at each back extra

 protected:
  void pickupStep() override {
    int taken = 0;
    for (auto& [k, on] : flags.table()) taken += k.family == "th" && on;
    hooks.push_back("pickup taken=" + std::to_string(taken) + " held=" + std::to_string(heldCount()));
  }
  void nothingSelected(int spot) override { hooks.push_back("nothing@" + std::to_string(spot)); }
  void backStep() override { backs.push_back(currentLabel() + " " + std::to_string(backarray.size())); }
};

// Each generation's room: its art's library, its symbol there and its tables.
inline std::shared_ptr<const stage::Library> libraryOf(Gen g) {
  return g == Gen::First ? roomkit::inlineLibrary(tinyArt(), "tiny") : roomkit::inlineLibrary(gen2Art(), "g2");
}
inline const char* roomSymbol(Gen g) { return g == Gen::First ? "tiny" : "g2room"; }
inline engine::RoomConfig tablesOf(Gen g) { return g == Gen::First ? tinyConfig() : gen2Tables(); }

// The generation and the tables of the room the fixture makes; a test changes them, then renews
// the room.
struct TinyTables {
  Gen gen;
  engine::RoomConfig cfg;
  explicit TinyTables(Gen g) : gen(g), cfg(tablesOf(g)) {}
};

// The room of generation g (the first unless told), on the stage 10 ms after its start; the
// other generation's art is loaded too, for generation().
struct Tiny : TinyTables, roomkit::RoomTest<TinyRoom> {
  explicit Tiny(Gen g = Gen::First)
      : TinyTables(g), RoomTest(libraryOf(g), roomSymbol(g), [this](stage::Classes& c) {
          c.addFactory("tiny", "tiny", [this] { return std::make_shared<TinyRoom>(cfg, gen); });
          c.addFactory("g2room", "g2", [this] { return std::make_shared<TinyRoom>(cfg, gen); });
          c.addFactory("stepper", "g2", [] { return std::make_shared<Stepper>(); });
        }) {
    rt.addLibrary(libraryOf(g == Gen::First ? Gen::Second : Gen::First));
  }

  // The room of generation g, on its own tables, in place of the current one.
  void generation(Gen g) {
    gen = g;
    cfg = tablesOf(g);
    roomClass = roomSymbol(g);
    renew();
  }

  // Item n stored by the room's pick-up handler, as an item of its own even where it numbers a
  // piece of the counted item (tests that fill the strip need more items than the room has).
  void pick(int n) { send<&engine::Room::addstoragefunction>(named("thing" + std::to_string(n))); }
  void takeAll(std::initializer_list<int> items) {
    for (int n : items) take(n);
  }
  // Items 1..n taken from loose pick-ups.
  void takeItems(int n) {
    for (int i = 1; i <= n; ++i) take(i);
  }
  // A click (pointer-down and up on the same target) on the close control of panel n.
  void close(int n) {
    auto* c = at("panel" + std::to_string(n) + ".close" + std::to_string(n));
    ASSERT_NE(c, nullptr) << n;
    stage::Event e{stage::Ev::Click, c, c};
    c->fire(e);
    flush();
  }
  // An event of the room's own handlers sent as if `target` had been tapped.
  template <auto F>
  void send(stage::DisplayObject* target) {
    stage::Event e{stage::Ev::PointerDown, target, target};
    ((*room).*F)(e);
    flush();
  }
};

// The second generation's room.
struct Gen2 : Tiny {
  Gen2() : Tiny(Gen::Second) {}
};

using roomkit::glows;

}  // namespace enginetest
