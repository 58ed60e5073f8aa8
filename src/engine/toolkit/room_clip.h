// Object clips and puzzles of a room: each is bound to its room once, when it is first placed
// inside it, and reaches that room ever after, never whatever room the shell holds when a step
// fires.
#pragma once
#include <functional>
#include <memory>

#include "engine/toolkit/room_base.h"
#include "stage/clip.h"

namespace engine {

class RoomClip : public stage::Clip {
 public:
  // The room this clip was placed in; nullptr before that, or once the room is gone.
  RoomBase* room() const { return room_.lock().get(); }
  template <class R>
  R* roomAs() const { return stage::as<R>(room()); }
  // Whether the clip still stands in its room, on the room's current view.
  bool inRoom() const;

  // A step of this clip: fn runs after ms, holding the clip until then. Once the clip has left
  // its room, the room's AfterLeave rule decides: Acts runs fn; Nothing runs nothing; RoomOnly
  // runs fn with screenChanges() false, so the clip's frame and view verbs do nothing.
  void step(stage::Ms ms, std::function<void(RoomClip&)> fn);
  // A start-up delay (a puzzle arming its controls): fn runs after ms while the clip lives.
  void startAfter(stage::Ms ms, std::function<void(RoomClip&)> fn);
  // False while a step of a clip that has left runs under RoomOnly.
  static bool screenChanges() { return !frozen_; }

 protected:
  void placed() override;

 private:
  std::weak_ptr<RoomBase> room_;
  static inline bool frozen_ = false;
};

}  // namespace engine
