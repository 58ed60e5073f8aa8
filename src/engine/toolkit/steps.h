// The one delay of rooms and their clips. Every step names who owns it and so how long it may
// act: a room's own step acts on that room while it lives; a clip's step holds its clip and,
// once the clip has left the screen, does what its room's rule says (AfterLeave); a clip's
// start-up delay acts only while the clip itself lives.
#pragma once
#include <functional>
#include <memory>

#include "stage/scheduler.h"

namespace stage {
class DisplayObject;
}

namespace engine {

// What a pending step of a clip does once the clip has left the screen (its view was left, or
// its parent moved to a frame without it). Each level's rooms follow one rule.
enum class AfterLeave {
  Acts,         // it still acts in full: flags, strip, frames and views
  Nothing,      // it changes nothing, in the room or on screen
  RoomOnly,     // it changes the room (flags, strip) but neither the clip's frames nor the view
};

// Runs fn after ms while `owner` lives; when `hold` is set, the step keeps its owner alive
// until it runs.
void after(stage::Ms ms, const std::shared_ptr<stage::DisplayObject>& owner, bool hold,
           std::function<void()> fn);

}  // namespace engine
