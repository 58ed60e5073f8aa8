// The frame work every room's object clips, panel contents and icons share. A clip never plays
// on by itself: every frame stops (the one stop policy; the art carries stops only for symbols
// without a class), then frames() gives the clip's own frame scripts, written with the verbs
// below: stop on a frame and do this, step to a frame or a view, animation runs as rows,
// the strip icon that follows the clip's frames, pick-ups and spots wired to the room, the
// room's blocker and back button, flags, hand-overs and taps. Every verb is null-safe: a child
// the art lacks, or a room that is gone, does nothing. Steps follow RoomClip::step.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/toolkit/effects.h"
#include "engine/toolkit/room_clip.h"

namespace engine {

// A clip under `from` by dotted path; nullptr when absent or not a clip.
stage::Clip* clipAt(const stage::Container* from, std::string_view path);
// Sends the clip at `path` under `from` to frame `f`; skipped when it does not stand there.
void sendTo(const stage::Container* from, std::string_view path, int f);
// Sets the alpha of the object at `path` under `from`, when there.
void setAlphaAt(const stage::Container* from, std::string_view path, double a);
// The strip's icon of item n to frame f, when it is a clip.
void iconFrame(const RoomBase& room, int n, int f);

// An animation as a row: frame `from` starts it, each frame steps on to the next after `ms`
// until frame `to`, whose own script (the clip's) ends it. A blocked run shows the room's
// blocker on its first frame.
struct Run {
  int from = 2, to = 3;
  stage::Ms ms = 400;
  bool blocked = false;
};
inline constexpr bool Blocked = true;

class ObjectClip : public RoomClip {
 protected:
  // Every frame stops, the runs and the icon rows are registered, then frames() runs.
  void created() final;
  virtual void frames() {}
  // The animation runs of the clip, registered before frames() (whose scripts of the same
  // frames replace theirs: a run's last frame is the clip's to write).
  virtual std::vector<Run> runs() const { return {}; }
  // A frame's script: stops on the frame, then runs `fn` (when given).
  void frame(int f, std::function<void()> fn = {});
  // On each of these frames the strip's icon of item n shows the same frame, before the
  // frame's own script.
  void iconFollows(int n, std::initializer_list<int> frames);

  // One-shot steps of this clip (see RoomClip::step): to frame `f`, the room to a view, or
  // `fn` run on the room.
  void stepTo(stage::Ms ms, int f);
  void stepToView(stage::Ms ms, std::string label);
  void later(stage::Ms ms, std::function<void(RoomBase&)> fn);
  // Frames from..to each step on to the next frame after `ms`.
  void steps(int from, int to, stage::Ms ms);
  // Frame 1 wires the use spot; once it is used the clip goes on to frame 2.
  void spotFrame(std::string_view spotName, std::string_view usedFlag);

  bool flag(std::string_view name) const;
  void setFlag(std::string_view name);
  void offer(std::string_view pickup);       // the child pick-up, wired to the room
  void hideIfTaken(std::string_view child);  // a child thingN hidden once item N was taken
  void spot(std::string_view path);          // the child use spot, wired to the room's hitobject
  void blocker(bool shown);                  // the room's stop_mc
  void backButton(bool shown);               // the room's back_btn
  void showView(std::string_view label);
  void ad();
  void effects(const Effects& e);            // effect rows run on the room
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

 private:
  std::vector<std::pair<int, int>> follows_;  // (frame, item)
};

}  // namespace engine
