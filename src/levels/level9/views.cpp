// Level 9's views as rows, after the protocol every view follows (stop, back button, back
// stack; the room view's start, arrows and hotspots). Every close-up pushes its parent view:
// "bg1" for a close-up a hotspot opens, else the close-up whose button leads to it. The clips
// on each view restore themselves from the flags.
#include "levels/level9/room.h"

namespace levels::l9 {

namespace {

// The passive copy of piece 18 on the room view hides once the piece is taken.
void pieceCopy(engine::RoomBase& room) {
  if (room.flag("g18")) stage::hide(room.child("thing18"));
}

// A view whose button leads to a puzzle: the button, spent once the puzzle is solved.
engine::ViewRow puzzleParent(std::string label, std::string puzzleView, const char* solved) {
  return {.label = std::move(label),
          .back = "bg1",
          .taps = {{"zss1", std::move(puzzleView)}},
          .retired = {{"zss1", {solved}}}};
}

}  // namespace

std::vector<engine::ViewRow> views() {
  return {
      {.label = "bg1", .hideTaken = {10}, .hook = pieceCopy},
      {.label = "zoom2", .back = "bg1", .pickups = {"thing10"}},
      {.label = "zoom3", .back = "bg1"},
      {.label = "zoom5", .back = "bg1"},
      {.label = "zoom6", .back = "zoom5"},
      puzzleParent("zoom7", "zoom8", "open1"),
      {.label = "zoom8", .back = "zoom7"},  // dial lock sop1
      {.label = "zoom9", .back = "bg1"},
      {.label = "zoom10", .back = "bg1"},
      puzzleParent("zoom11", "zoom13", "open2"),
      {.label = "zoom12", .back = "zoom10"},
      {.label = "zoom13", .back = "zoom11"},  // dial lock sop2
      puzzleParent("zoom14", "zoom15", "open3"),
      {.label = "zoom15", .back = "zoom14"},  // dial lock sop3
      {.label = "zoom16", .back = "bg1"},
      {.label = "zoom17", .back = "zoom16"},
      {.label = "zoom19", .back = "bg1", .pickups = {"thing18"}},
      {.label = "zoom20", .back = "bg1"},
      puzzleParent("zoom21", "zoom22", "open5"),
      {.label = "zoom22", .back = "zoom21"},  // ring puzzle sop5
      {.label = "zoom24", .back = "bg1"},
      puzzleParent("zoom26", "zoom28", "open4"),
      {.label = "zoom27", .back = "bg1"},
      {.label = "zoom28", .back = "zoom26"},  // dial lock sop4
      {.label = "zoom31", .back = "bg1"},  // the exit
  };
}

}  // namespace levels::l9
