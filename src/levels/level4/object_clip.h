// The frame work shared by level 4's object clips, panel contents and icons: frame 1 stops,
// steps by one-shot timers, the room's blocker, pick-ups, use spots, tap areas and flags.
#pragma once
#include <functional>
#include <string_view>

#include "engine/room_clip.h"

namespace levels::l4 {

class ObjectClip : public engine::RoomClip {
 protected:
  void created() final;
  // Registers the scripts of the clip's frames; frame 1 already stops.
  virtual void frames() {}
  // A frame's script: stops on the frame, then runs `fn`.
  void frame(int f, std::function<void()> fn);
  // A step: after `ms` this clip goes to `to` and stops there, even off its view.
  void stepTo(stage::Ms ms, int to);
  // Frames from..to each step on to the next frame after `ms`.
  void steps(int from, int to, stage::Ms ms);
  // An animation behind the room's blocker: frame `from` shows it, and from there each frame
  // steps on after `ms` until frame `to`, whose script (the caller's) ends it.
  void blockedRun(int from, int to, stage::Ms ms);
  // Frame 1 wires the use spot; once it is used the clip goes on to frame 2.
  void spotFrame(std::string_view spotName, std::string_view usedFlag);
  // After `ms`, runs `fn` on the room (sets flags, changes the view).
  void later(stage::Ms ms, std::function<void(engine::Room&)> fn);

  void blocker(bool shown);              // the room's stop_mc
  void offer(std::string_view child);    // a pick-up: addstoragefunction, hidden once taken
  void hideIfTaken(std::string_view child);
  void spot(std::string_view path);      // a use spot: the room's hitobject
  void setFlag(std::string_view name);
  bool flag(std::string_view name);
  void showView(std::string_view label);
  void iconFrame(int item, int f);       // the strip's icon of an item to a frame
  void sendTo(std::string_view path, int f);  // a child clip (by path) to a frame

  // A tap area: hand cursor and a pointer-down handler, a member of the clip's class.
  template <auto F, class T>
  void tapArea(std::string_view name, T& self) {
    if (auto* o = find(name)) {
      o->buttonMode = true;
      o->on<F>(stage::Ev::PointerDown, self);
    }
  }
  template <auto F, class T>
  void untap(std::string_view name, T& self) {
    if (auto* o = find(name)) {
      o->buttonMode = false;
      o->off<F>(stage::Ev::PointerDown, self);
    }
  }
};

}  // namespace levels::l4
