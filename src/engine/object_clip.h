// The frame work every room's object clips, panel contents and icons share: frame scripts that
// stop on their frame, one-shot steps to a frame or a view, the room's blocker and back button,
// pick-ups and use spots wired to the room, tap areas, flags, hand-overs, the strip's icon
// frames and child clips sent to a frame. Every helper is null-safe: a child the art lacks, or
// a room that is gone, does nothing. Steps keep RoomClip's bound-room semantics.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/room.h"
#include "engine/room_clip.h"

namespace engine {

// A clip under `from` by dotted path; nullptr when absent or not a clip.
stage::Clip* clipAt(const stage::Container* from, std::string_view path);
// Sends the clip at `path` under `from` to frame `f`; skipped when it does not stand there.
void sendTo(const stage::Container* from, std::string_view path, int f);
// Sets the alpha of the object at `path` under `from`, when there.
void setAlphaAt(const stage::Container* from, std::string_view path, double a);
// The strip's icon of item n to frame f, when it is a clip.
void iconFrame(Room& room, int n, int f);
// The shell's interstitial request, while the shell still holds the room.
void requestAd(Room& room);

class ObjectClip : public RoomClip {
 protected:
  // Frame 1 stops, then frames() registers the clip's own scripts and wiring.
  void created() final;
  virtual void frames() {}
  // Every frame stops unless a later script says more: the clip never plays on by itself.
  void stopEveryFrame();
  // A frame's script: stops on the frame, then runs `fn` (when given).
  void frame(int f, std::function<void()> fn = {});

  // One-shot steps of this clip, acting on its bound room (see RoomClip::step): to frame `f`,
  // the room to a view, or `fn` run on the room.
  void stepTo(stage::Ms ms, int f);
  void stepToView(stage::Ms ms, std::string label);
  void later(stage::Ms ms, std::function<void(Room&)> fn);
  // Frames from..to each step on to the next frame after `ms`.
  void steps(int from, int to, stage::Ms ms);
  // An animation behind the room's blocker: frame `from` shows it, and from there each frame
  // steps on after `ms` until frame `to`, whose script (the caller's) ends it.
  void blockedRun(int from, int to, stage::Ms ms);
  // Frame 1 wires the use spot; once it is used the clip goes on to frame 2.
  void spotFrame(std::string_view spotName, std::string_view usedFlag);

  bool flag(std::string_view name);
  void setFlag(std::string_view name);
  void offer(std::string_view pickup);      // the child pick-up, wired to the room
  void hideIfTaken(std::string_view child);  // a child thingN hidden once item N was taken
  void spot(std::string_view path);         // the child use spot, wired to the room's hitobject
  void blocker(bool shown);                 // the room's stop_mc
  void backButton(bool shown);              // the room's back_btn
  void showView(std::string_view label);
  void ad();
  // A direct hand-over of item n: stored, gaps closed, its flag set.
  void handOver(int n);
  void iconFrame(int n, int f);
  void sendTo(std::string_view path, int f);  // a child clip (by dotted path) to a frame

  // Own tap targets: a pointer-down (or click) on the child runs fn; wiring again adds nothing.
  // The target shows the hand cursor unless `hand` is false.
  void onTap(std::string_view child, std::function<void()> fn,
             stage::Ev ev = stage::Ev::PointerDown, bool hand = true);
  void dropTap(std::string_view child, stage::Ev ev = stage::Ev::PointerDown);
  void tapToFrame(std::string_view child, int f, stage::Ev ev = stage::Ev::PointerDown);
  void tapToView(std::string_view child, std::string label);
};

}  // namespace engine
