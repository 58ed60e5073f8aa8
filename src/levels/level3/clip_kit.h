// What level 3's object clips and puzzles share: frame scripts that stop on their frame, timed
// steps to a frame or a view, own tap targets, pick-ups and use spots wired to the room, the
// blocker, direct hand-overs and the strip's icons. Every helper is null-safe: a child the art
// lacks, or a room that is gone, does nothing.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/room.h"
#include "engine/room_clip.h"

namespace levels::l3 {

// The library whose symbols the room's classes are bound to.
inline constexpr const char* kLib = "level3";

// A clip or room child by dotted path, as a clip; nullptr when absent or not a clip.
stage::Clip* clipAt(const stage::Container* from, std::string_view path);
// Sends the clip at `path` under `from` to frame `f`; skipped when it does not stand there.
void toFrame(const stage::Container* from, std::string_view path, int f);
// Sets the alpha of the object at `path` under `from`, when there.
void setAlphaAt(const stage::Container* from, std::string_view path, double a);
// The strip's icon of item n to frame f.
void iconToFrame(engine::Room& room, int n, int f);
// Lights bulb k of a lamp: its lit picture bulpK opaque, its unlit one buK transparent.
void lightBulb(const stage::Container* lamp, int k);
// Lights every bulb whose flag cK is set.
void showBulbs(const stage::Container* lamp, const engine::Room& room);
inline constexpr int kBulbs = 6;
// The shell's interstitial request, while the shell still holds the room.
void requestAd(engine::Room& room);

class L3Clip : public engine::RoomClip {
 protected:
  void created() override;
  // Registers frame f's script: the clip stops there, then runs fn.
  void frame(int f, std::function<void()> fn = {});

  bool flag(std::string_view name);
  void setFlag(std::string_view name);
  void offer(std::string_view pickup);  // the child pick-up, wired to the room
  void spot(std::string_view name);     // the child use spot, wired to the room's hitobject
  void blocker(bool shown);
  void backButton(bool shown);
  void view(std::string_view label);    // the room shows the view
  void ad();
  // One-shot steps of this clip: to a frame, or the room to a view.
  void later(stage::Ms ms, int f);
  void laterView(stage::Ms ms, std::string label);
  // Own tap targets: a pointer-down (or click) on the child runs fn; wiring again adds nothing.
  // The target shows the hand cursor unless `hand` is false.
  void onTap(std::string_view child, std::function<void()> fn,
             stage::Ev ev = stage::Ev::PointerDown, bool hand = true);
  void dropTap(std::string_view child, stage::Ev ev = stage::Ev::PointerDown);
  void tapToFrame(std::string_view child, int f, stage::Ev ev = stage::Ev::PointerDown);
  void tapToView(std::string_view child, std::string label);
  // A direct hand-over of item n: stored, gaps closed, its flag set.
  void handOver(int n);
  void iconFrame(int n, int f);
};

}  // namespace levels::l3
