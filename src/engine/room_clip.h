// Object clips and puzzles of a room: each reaches the room it was made in through a handle
// bound from its ancestors, never through whatever room the shell holds when a step fires.
// A clip is bound at the latest by the next view entry of its room, by its first room() call
// or by its first step(), whichever comes first.
#pragma once
#include <functional>
#include <memory>

#include "engine/room.h"
#include "stage/clip.h"

namespace engine {

class RoomClip : public stage::Clip {
 public:
  // The room this clip belongs to: bound the first time it is asked while the clip stands in
  // a room (the room also binds its clips at every view entry); nullptr when none.
  Room* room();
  template <class R>
  R* roomAs() { return dynamic_cast<R*>(room()); }
  // Whether a timed step of this clip may still act: its room lives and either the room lets
  // steps outlive their view or the clip still stands in the room.
  bool stepActs();
  // A one-shot step that runs only while stepActs() holds when it fires; it keeps the clip
  // alive until then.
  void step(stage::Ms ms, std::function<void(RoomClip&)> fn);

 private:
  friend class Room;
  std::weak_ptr<Room> room_;
  void bind(Room& r);
};

}  // namespace engine
