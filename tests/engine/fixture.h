// A small first-generation room given inline, for the engine's and the toolkit's tests: thirteen
// views ("bg1", "zoom1" to "zoom12", the last ending the level), four hotspots, a view button,
// a few pick-ups, spots and object clips, three inspection panels, and a strip of 37 markers and
// 37 icons laid out as the rooms lay theirs out (five places at the foot of the stage, the rest
// out of sight). The art stacks its parts as every room does: the views, the back button, the
// panels' blocker, the strip and its arrows with their covers, the panels, the animation blocker.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rooms/kit.h"

namespace enginetest {

inline constexpr int kLevel = 5;

// The art: the room symbol "tiny" and its parts, in the library "tiny".
inline std::string tinyArt() {
  auto at = [](const std::string& sym, const std::string& name, double x, double y,
               const std::string& more = "") {
    return R"({"symbol": ")" + sym + R"(", "name": ")" + name + R"(", "x": )" + std::to_string(x) +
           R"(, "y": )" + std::to_string(y) + more + "}";
  };
  std::string strip;
  for (int i = 1; i <= 37; ++i) {
    double x = i <= 5 ? 330 + 120 * (i - 1) : 1400 + 120 * (i - 6);
    strip += at("marker", "pos" + std::to_string(i), x, 670) + ",\n";
  }
  for (int n = 1; n <= 37; ++n)
    strip += at(n == 12 ? "countIcon" : "icon", "stobj" + std::to_string(n), 1500 + 100 * (n - 1), 900) +
             (n < 37 ? ",\n" : "\n");
  std::string views;
  for (int n = 1; n <= 4; ++n)
    views += at("hotspot", "hit" + std::to_string(n), 100 + 150 * (n - 1), 170, R"(, "span": [1, 1])") + ",\n";
  std::string panels;
  for (int n = 1; n <= 3; ++n)
    panels += at("panel" + std::to_string(n), "panel" + std::to_string(n), 594.15, 1406.3,
                 R"(, "visible": false)") + ",\n";
  std::string closes;
  for (int n = 1; n <= 3; ++n)
    closes += R"("panel)" + std::to_string(n) + R"(": {"frames": 2, "stops": [1, 2], "rect": [-300, -220, 600, 440],
        "children": [)" + at("closeControl", "close" + std::to_string(n), 245, -185) + "]},\n";
  std::string labels = R"("bg1": 1)";
  for (int n = 1; n <= 12; ++n) labels += R"(, "zoom)" + std::to_string(n) + R"(": )" + std::to_string(n + 1);
  return R"({"symbols": {
    "tiny": {"frames": 13, "labels": {)" + labels + R"(}, "children": [
      {"symbol": "viewBack"},
      )" + views + R"(
      {"symbol": "viewButton", "name": "zd", "span": [3, 3], "x": 640, "y": 300},
      {"symbol": "pickup", "name": "thing7", "span": [5, 5], "x": 100, "y": 300},
      {"symbol": "spot", "name": "hitstobj3", "span": [5, 5], "x": 250, "y": 300},
      {"symbol": "lamp", "name": "lamp", "span": [5, 5], "x": 400, "y": 300},
      {"symbol": "box", "name": "box", "span": [5, 5], "x": 900, "y": 300},
      {"symbol": "spot", "name": "hitstobj29", "span": [6, 6], "x": 250, "y": 300},
      {"symbol": "lock", "name": "lock", "span": [7, 7], "x": 400, "y": 300},
      {"symbol": "codeDisplay", "name": "code", "span": [8, 8], "x": 400, "y": 300},
      {"symbol": "backButton", "name": "back_btn", "x": 90, "y": 670, "visible": false},
      {"symbol": "blockerArea", "name": "panel_stop_mc", "visible": false},
      {"symbol": "strip", "name": "storagedevice"},
      {"symbol": "arrow", "name": "prev_inv", "x": 215, "y": 670, "alpha": 0.58},
      {"symbol": "arrow", "name": "next_inv", "x": 925, "y": 670, "alpha": 0.58},
      {"symbol": "cover", "name": "phit", "x": 215, "y": 670},
      {"symbol": "cover", "name": "nhit", "x": 925, "y": 670},
      )" + panels + R"(
      {"symbol": "blockerArea", "name": "stop_mc", "visible": false}
    ]},
    "viewBack": {"kind": "shape", "rect": [0, 0, 1280, 620]},
    "hotspot": {"rect": [-60, -35, 120, 70]},
    "viewButton": {"rect": [-70, -35, 140, 70]},
    "pickup": {"rect": [-40, -30, 80, 60]},
    "spot": {"rect": [-40, -30, 80, 60]},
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
    "backButton": {"rect": [-45, -35, 90, 70]},
    "blockerArea": {"rect": [0, 0, 1280, 768]},
    "strip": {"children": [
      {"symbol": "stripBack"},
      )" + strip + R"(
    ]},
    "stripBack": {"kind": "shape", "rect": [270, 625, 600, 90]},
    "marker": {"rect": [-55, -40, 110, 80]},
    "icon": {"frames": 4, "stops": [1, 2, 3, 4], "rect": [-40, -30, 80, 60]},
    "countIcon": {"rect": [-40, -30, 80, 60], "children": [{"symbol": "count", "name": "txt1"}]},
    "count": {"kind": "text", "rect": [-20, -12, 40, 24], "text": ""},
    "arrow": {"rect": [-45, -35, 90, 70]},
    "cover": {"rect": [-45, -35, 90, 70]},
    )" + closes + R"(
    "closeControl": {"rect": [-45, -25, 90, 50]}
  }})";
}

// The room's tables: its hotspots, panels, releases, counted item and the view button of
// "zoom2". Tests add rules and view rows of their own.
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

// The room, with its two hooks recorded.
struct TinyRoom : engine::Room {
  explicit TinyRoom(engine::RoomConfig c) : Room(std::move(c)) {}
  std::vector<std::string> hooks;  // "pickup taken=<th flags set> held=<items held>", "nothing@<spot>"

 protected:
  void pickupStep() override {
    int taken = 0;
    for (auto& [k, on] : flags.table()) taken += k.family == "th" && on;
    hooks.push_back("pickup taken=" + std::to_string(taken) + " held=" + std::to_string(heldCount()));
  }
  void nothingSelected(int spot) override { hooks.push_back("nothing@" + std::to_string(spot)); }
};

// The tables of the room the fixture makes; a test changes them, then renews the room.
struct TinyTables {
  engine::RoomConfig cfg = tinyConfig();
};

struct Tiny : TinyTables, roomkit::RoomTest<TinyRoom> {
  Tiny()
      : RoomTest(roomkit::inlineLibrary(tinyArt(), "tiny"), "tiny", [this](stage::Classes& c) {
          c.addFactory("tiny", "tiny", [this] { return std::make_shared<TinyRoom>(cfg); });
        }) {}

  stage::DisplayObject* slot(int i) const { return room->slot(i); }
  stage::DisplayObject* icon(int n) const { return room->icon(n); }
  // Item n stored by the room's pick-up handler, as an item of its own even where it numbers a
  // piece of the counted item (tests that fill the strip need more items than the room has).
  void pick(int n) { send<&engine::Room::addstoragefunction>(named("thing" + std::to_string(n))); }
  void takeAll(std::initializer_list<int> items) {
    for (int n : items) take(n);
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

using roomkit::glows;

}  // namespace enginetest
