// Level 10's views as rows, after the protocol every view follows (stop, back button, back
// stack; the room view's start, arrows and hotspots). Every close-up pushes its parent view:
// "bg1" for a close-up a room hotspot opens, "zoom2" for one the hub opens, else the close-up
// whose button leads to it. The hub and the final view push nothing and show no back button.
// The clips on each view restore themselves from the flags.
#include <string>

#include "levels/level10/room.h"

namespace levels::l10 {

namespace {

using engine::RoomBase;

// Passive coin copies first..last hide once their coin was taken.
void hideCoins(RoomBase& room, int first, int last) {
  for (int n = first; n <= last; ++n)
    if (room.flag("g" + std::to_string(n))) stage::hide(room.child("thing" + std::to_string(n)));
}

std::vector<std::string> coins(int first, int last) {
  std::vector<std::string> out{};
  for (int n = first; n <= last; ++n) out.push_back("thing" + std::to_string(n));
  return out;
}

// The room view: the copy of coin 25 and, at the first start, the hover of icon 13.
void roomView(RoomBase& room) {
  hideCoins(room, 25, 25);
  if (auto* r = dynamic_cast<level10*>(&room)) r->startHover();
}

}  // namespace

std::vector<engine::ViewRow> views() {
  std::vector<std::string> zoom14 = coins(13, 17);
  zoom14.insert(zoom14.begin(), "thing2");
  return {
      {.label = "bg1",
       .enter = {engine::hide("name_mc")},
       .hideTaken = {4},
       .retired = {{"hit5", {"use4"}}},  // the octopus is not visited again once item 3 is used
       .hook = roomView},
      {.label = "zoom2",  // the hub
       .hideTaken = {2, 3},
       .taps = {{"zss1", "bg1"}},
       .hook = [](RoomBase& r) { hideCoins(r, 13, 24); },
       .noBack = true,
       .backHidden = true,
       .ownHotspots = true},
      {.label = "zoom3", .back = "bg1", .enter = {engine::set("cl1")}},  // clue of sol1q
      {.label = "zoom5", .back = "bg1"},  // sol1q and boxx
      {.label = "zoom6", .back = "bg1", .pickups = {"thing4"}},
      {.label = "zoom7", .back = "bg1"},  // the door place3
      {.label = "zoom8", .back = "zoom2", .pickups = {"thing3"}},
      {.label = "zoom9", .back = "bg1"},  // the octopus place4
      {.label = "zoom10",
       .back = "zoom2",
       .taps = {{"zss2", "zoom11"}},
       .retired = {{"zss2", {"use5"}}}},
      {.label = "zoom11", .back = "zoom10"},  // place5
      {.label = "zoom12", .back = "zoom2"},   // the sack place6
      {.label = "zoom14", .back = "zoom2", .pickups = zoom14},
      {.label = "zoom15", .back = "zoom2", .pickups = coins(18, 23)},
      {.label = "zoom16", .back = "zoom2", .pickups = coins(24, 24)},
      {.label = "zoom17", .back = "bg1", .pickups = coins(25, 25)},
      {.label = "zoom20", .back = "zoom2"},  // the viewer place7
      {.label = "zoom21", .back = "zoom20", .enter = {engine::set("cl2")}},  // clue of sol2q
      {.label = "zoom22",
       .back = "zoom2",
       .taps = {{"zss1", "zoom23"}},
       .retired = {{"zss1", {"open2"}}}},
      {.label = "zoom23", .back = "zoom22"},  // sol2q
      {.label = "zoom26", .back = "bg1"},     // the pipe place8
      {.label = "zoom27", .back = "zoom26", .pickups = {"thing11"}},
      {.label = "zoom28", .back = "bg1"},  // the box place9
      {.label = "zoom29", .back = "zoom2"},  // place10
      {.label = "zoom30", .back = "zoom29", .pickups = {"thing12"}},
      {.label = "zoom31", .back = "bg1"},  // the exit place12
      {.label = "zoom32",  // the end: bgg plays on 1000 ms after the entry
       .enter = {engine::after(1000, {engine::call([](RoomBase& r) {
                   if (auto* room = dynamic_cast<level10*>(&r)) room->gc();
                 })})},
       .noBack = true,
       .backHidden = true},
  };
}

}  // namespace levels::l10
