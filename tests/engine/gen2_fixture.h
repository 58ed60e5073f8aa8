// A small second-generation room given inline: eight views ("bg1", "zoom1" to "zoom6",
// "zoom11"), hotspots on the room view and on the close-up "zoom1", a view button, use spots on
// two views and inside a panel, a clip with a pending step, two inspection panels, and a strip
// of 30 markers and 30 icons, every icon visible from the start outside the window.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/gen2/room.h"
#include "engine/toolkit/object_clip.h"
#include "rooms/kit.h"

namespace gen2test {

inline constexpr int kItems = 30;

inline std::string art() {
  auto at = [](const std::string& sym, const std::string& name, double x, double y,
               const std::string& more = "") {
    return R"({"symbol": ")" + sym + R"(", "name": ")" + name + R"(", "x": )" + std::to_string(x) +
           R"(, "y": )" + std::to_string(y) + more + "}";
  };
  auto on = [](int frame) {
    return R"(, "span": [)" + std::to_string(frame) + ", " + std::to_string(frame) + "]";
  };
  std::string strip;
  for (int i = 1; i <= 30; ++i)
    strip += at("marker", "pos" + std::to_string(i), i <= 5 ? 330 + 120 * (i - 1) : 1400 + 120 * (i - 6),
                670) + ",\n";
  for (int n = 1; n <= kItems; ++n)
    strip += at(n == kItems ? "countIcon" : "icon", "stobj" + std::to_string(n), -200, 670) +
             (n < kItems ? ",\n" : "\n");
  return R"({"symbols": {
    "g2room": {"frames": 8, "labels": {"bg1": 1, "zoom1": 2, "zoom2": 3, "zoom3": 4, "zoom4": 5,
                                       "zoom5": 6, "zoom6": 7, "zoom11": 8}, "children": [
      {"symbol": "viewBack"},
      )" + at("hotspot", "hit1", 100, 170, on(1)) + "," + at("hotspot", "hit2", 300, 170, on(1)) + "," +
         at("hotspot", "hit4", 500, 170, on(1)) + "," + at("hotspot", "hit3", 100, 170, on(2)) + "," +
         at("button", "zss1", 640, 400, on(2)) + "," + at("spot", "hitstobj1", 250, 300, on(3)) + "," +
         at("stepper", "stepper", 600, 300, on(3)) + "," + at("spot", "hitstobj1", 250, 300, on(4)) + "," +
         at("spot", "hitstobj2", 450, 300, on(4)) + R"(,
      {"symbol": "backButton", "name": "back_btn", "x": 90, "y": 670, "visible": false},
      {"symbol": "blockerArea", "name": "panel_stop_mc", "visible": false},
      {"symbol": "strip", "name": "storagedevice"},
      {"symbol": "button", "name": "prev_inv", "x": 215, "y": 670, "alpha": 0.58},
      {"symbol": "button", "name": "next_inv", "x": 925, "y": 670, "alpha": 0.58},
      {"symbol": "button", "name": "phit", "x": 215, "y": 670},
      {"symbol": "button", "name": "nhit", "x": 925, "y": 670},
      {"symbol": "panel1", "name": "panel1", "x": -1037, "y": 330, "visible": false},
      {"symbol": "panel2", "name": "panel2", "x": -1037, "y": 330, "visible": false},
      {"symbol": "blockerArea", "name": "stop_mc"}
    ]},
    "viewBack": {"kind": "shape", "rect": [0, 0, 1280, 620]},
    "hotspot": {"rect": [-60, -35, 120, 70]},
    "button": {"rect": [-45, -35, 90, 70]},
    "spot": {"rect": [-40, -30, 80, 60]},
    "stepper": {"frames": 2, "rect": [-40, -30, 80, 60]},
    "backButton": {"rect": [-45, -35, 90, 70]},
    "blockerArea": {"rect": [0, 0, 1280, 768]},
    "strip": {"children": [
      {"symbol": "stripBack"},
      )" + strip + R"(
    ]},
    "stripBack": {"kind": "shape", "rect": [270, 625, 600, 90]},
    "marker": {"rect": [-55, -40, 110, 80]},
    "icon": {"rect": [-40, -30, 80, 60]},
    "countIcon": {"rect": [-40, -30, 80, 60], "children": [{"symbol": "count", "name": "txt1"}]},
    "count": {"kind": "text", "rect": [-20, -12, 40, 24], "text": ""},
    "panel1": {"rect": [-300, -220, 600, 440], "children": [
      )" + at("button", "close1", 245, -185) + "," + at("spot", "hitstobj5", 0, 0) + R"(]},
    "panel2": {"rect": [-300, -220, 600, 440], "children": [
      )" + at("button", "close2", 245, -185) + R"(]}
  }})";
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

// The room's tables; tests add rules of their own.
inline engine::RoomConfig tables() {
  engine::RoomConfig c;
  c.level = 9;
  c.finalView = "zoom5";
  c.afterLeave = engine::AfterLeave::Nothing;
  c.bg1array = {"", "zoom1", "zoom2", "zoom4", "zoom6"};
  c.strip.items = kItems;
  //          panel item gate result  latch
  c.panels = {{1, 1, "", {"th2", "th5"}, "fr1"}, {2, 3, "", {}, ""}};
  //            freefunN gate latch item
  c.releases = {{1, "open1", "fr9", 3}, {2, "", "fr8", 4}};
  c.counted = {.item = kItems, .pieces = 2, .pickups = {31, 32}};  // pieces thing31, thing32
  c.views = {{.label = "zoom1", .back = "bg1", .taps = {{"zss1", "zoom3"}}, .ownHotspots = true},
             {.label = "zoom2", .back = "bg1", .spots = {"hitstobj1"}},
             {.label = "zoom3", .back = "zoom1", .spots = {"hitstobj1", "hitstobj2"}},
             {.label = "zoom4", .back = "zoom1"},
             {.label = "zoom5", .noBack = true, .backHidden = true},
             {.label = "zoom6", .back = "bg1", .backHidden = true}};
  return c;
}

// The room, with its back-button extra recorded.
struct G2Room : engine::gen2::Room {
  explicit G2Room(engine::RoomConfig c) : Room(std::move(c)) {}
  std::vector<std::string> backs;  // the view shown and the stack's size at each extra step

 protected:
  void backStep() override {
    backs.push_back(currentLabel() + " " + std::to_string(backarray.size()));
  }
};

struct Tables {
  engine::RoomConfig cfg = tables();
};

struct Gen2 : Tables, roomkit::RoomTest<G2Room> {
  Gen2()
      : RoomTest(roomkit::inlineLibrary(art(), "g2"), "g2room", [this](stage::Classes& c) {
          c.addFactory("g2room", "g2", [this] { return std::make_shared<G2Room>(cfg); });
          c.addFactory("stepper", "g2", [] { return std::make_shared<Stepper>(); });
        }) {}

  // Items 1..n taken from loose pick-ups.
  void takeItems(int n) {
    for (int i = 1; i <= n; ++i) take(i);
  }
};

using roomkit::glows;

}  // namespace gen2test
