// Level 7's views as rows, after the protocol every view follows (stop, back button, back
// stack; the room view's start, arrows and hotspots). Every close-up names its back target.
#include "levels/level7/room.h"

namespace levels::l7 {

std::vector<engine::ViewRow> views() {
  return {
      // thing1, thing3 and thing5 are pictures that answer no taps; thing7 is a pick-up.
      {.label = "bg1", .pickups = {"thing7"}, .hideTaken = {5, 1, 3}},
      {.label = "zoom2", .back = "bg1", .pickups = {"thing5"}},
      {.label = "zoom6", .back = "bg1"},  // the barrel
      {.label = "zoom7", .back = "zoom6", .pickups = {"thing4"}},
      {.label = "zoom8", .back = "bg1", .pickups = {"thing1", "thing3", "thing7"}},
      {.label = "zoom10",
       .back = "bg1",
       .taps = {{"zss1", "zoom12"}, {"zss2", "zoom11"}},
       .retired = {{"zss2", {"use3"}}}},
      {.label = "zoom11", .back = "zoom10"},  // the lock clip place3 with spot 3
      {.label = "zoom12", .back = "zoom10"},  // the lock clip firpuz
      {.label = "zoom14", .back = "bg1", .taps = {{"zss1", "zoom15"}}},
      {.label = "zoom15", .back = "zoom14"},  // the hook
      {.label = "zoom16",
       .back = "bg1",
       .taps = {{"zss1", "zoom19"}},
       .retired = {{"zss1", {"open1"}}}},  // and the chest
      {.label = "zoom19", .back = "zoom16"},  // the three-dial lock
      {.label = "zoom20", .back = "bg1", .taps = {{"zss1", "zoom21"}}},
      {.label = "zoom21", .back = "zoom20"},  // the sockets and the symbol board
      {.label = "zoom23", .back = "bg1"},     // the exit door
  };
}

}  // namespace levels::l7
