// Effects as data: the closed set of things a use rule, a view's entry or a clip's frame does
// to its room, written as rows (go("fishbowl", 3), view("zoom26"), ad(), after(400, {...})).
// call() is the escape hatch for the rare effect no row can say.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "stage/scheduler.h"

namespace engine {

class RoomBase;

struct Effect {
  enum class Kind { Go, Play, View, Set, Clear, Ad, Blocker, Hide, Retire, Release, After, Call };
  Kind kind = Kind::Call;
  std::string path;  // Go, Play, Hide, Retire: a dotted path under the room; View: a label; Set: a flag
  int n = 0;         // Go, Play: the frame; Release: freefunN
  bool on = true;    // Blocker: shown
  stage::Ms ms = 0;  // After: the delay
  std::vector<Effect> then;  // After: what follows the delay
  std::function<void(RoomBase&)> fn;  // Call
};
using Effects = std::vector<Effect>;

// The clip at `path` to frame f; skipped when it does not stand on the view shown.
Effect go(std::string path, int f);
// The clip at `path` plays on from frame f; skipped when it does not stand on the view shown.
Effect play(std::string path, int f);
Effect view(std::string label);
Effect set(std::string flag);
Effect clear(std::string flag);
Effect ad();  // an interstitial request
Effect blocker(bool shown);
Effect hide(std::string path);
Effect retire(std::string path);  // a spent control, see RoomBase::retire
Effect release(int n);            // the deferred release freefunN
// The effects given, ms later, as a step of the room (acting whichever view is shown).
Effect after(stage::Ms ms, Effects then);
Effect call(std::function<void(RoomBase&)> fn);

void run(RoomBase& room, const Effects& effects);

}  // namespace engine
