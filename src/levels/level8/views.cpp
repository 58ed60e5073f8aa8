// Level 8's views as rows, after the protocol every view follows (stop, back button, back
// stack; the room view's start, arrows and hotspots). Every close-up names its back target: the
// view the room opens it from, whichever way it was entered.
#include "levels/level8/room.h"

namespace levels::l8 {

namespace {

using engine::set;

// hit15 leads to the exit only once the game on "zoom35" is won.
void exitHotspot(engine::RoomBase& room) {
  if (!room.flag("open10")) stage::hide(room.child("hit15"));
}

}  // namespace

std::vector<engine::ViewRow> views() {
  return {
      {.label = "bg1", .hideTaken = {21}, .restores = {{"use10", "man", 6}}},
      // "Beyond": hotspots of its own, no back button (though it pushes "bg1"), a way back.
      {.label = "zoom2",
       .back = "bg1",
       .taps = {{"zss1", "bg1"}},
       .hook = exitHotspot,
       .backHidden = true,
       .ownHotspots = true},
      {.label = "zoom3", .back = "bg1", .enter = {set("cl1")}},  // the gate of the dial lock
      {.label = "zoom5",
       .back = "bg1",
       .taps = {{"zss1", "zoom6"}},
       .retired = {{"zss1", {"open4"}}}},
      {.label = "zoom6", .back = "zoom5"},  // the dial lock
      {.label = "zoom7",
       .back = "bg1",
       .taps = {{"zss1", "zoom8"}},
       .retired = {{"zss1", {"open5"}}}},
      {.label = "zoom8", .back = "zoom7"},  // the tile puzzle
      {.label = "zoom11", .back = "bg1"},
      {.label = "zoom12", .back = "bg1"},
      {.label = "zoom13", .back = "bg1"},
      {.label = "zoom14",
       .back = "bg1",
       .taps = {{"zss1", "zoom15"}},
       .restores = {{"open6", "box", 2}},
       .retired = {{"zss1", {"open6"}}}},
      {.label = "zoom15", .back = "zoom14"},  // the path puzzle
      {.label = "zoom17", .back = "bg1"},
      {.label = "zoom20", .back = "bg1"},
      {.label = "zoom21", .back = "bg1"},  // opened from "zoom20", but back leads to the room view
      {.label = "zoom22", .back = "bg1"},
      {.label = "zoom23", .back = "bg1", .pickups = {"thing21"}},
      {.label = "zoom30", .back = "bg1"},
      {.label = "zoom31", .back = "zoom2"},
      {.label = "zoom33", .back = "zoom2"},
      {.label = "zoom35", .back = "zoom31", .spots = {"hitstobj20", "hitstobj21", "hitstobj31"}},
      {.label = "zoom36", .back = "zoom31", .enter = {set("open10")}},  // the game won
      {.label = "zoom37", .back = "zoom2"},
      {.label = "zoom38", .noBack = true, .backHidden = true},  // the level end
  };
}

}  // namespace levels::l8
