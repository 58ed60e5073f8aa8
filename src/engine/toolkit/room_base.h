// What every room is, whichever engine runs it: a clip whose frames are its views, holding the
// level's flags, reaching the shell while the shell holds it, and offering its clips the few
// operations they call on a room (pick-ups, use spots, hand-overs, releases, the blocker). The
// room engines (gen1/, and the engines of the later generations and of levels 1 and 2) derive
// from it and compose the toolkit's strip, panels, back stack and view rows.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/toolkit/flags.h"
#include "engine/toolkit/shell_port.h"
#include "engine/toolkit/steps.h"
#include "stage/clip.h"

namespace engine {

class RoomBase : public stage::Clip {
 public:
  RoomBase(int level, AfterLeave afterLeave) : level_(level), afterLeave_(afterLeave) {}

  int level() const { return level_; }
  // What a pending step of one of this room's clips does once that clip has left the screen.
  AfterLeave afterLeave() const { return afterLeave_; }

  // ---- Flags by built names ----------------------------------------------------------------
  Flags flags;
  bool flag(std::string_view name) const { return flags.get(name); }
  void setFlag(std::string_view name, bool v = true) { flags.set(name, v); }

  // ---- The shell ---------------------------------------------------------------------------
  // The shell while it still holds this room, else nullptr: a replaced room reaches no shell.
  ShellPort* shell() const;
  void requestAd() const;  // the shell's interstitial, while the shell holds this room

  // ---- Steps of the room itself --------------------------------------------------------------
  // Runs fn on this room after ms, whatever the shell holds then and whichever view is shown;
  // nothing once the room is gone.
  void later(stage::Ms ms, std::function<void(RoomBase&)> fn);

  // ---- What clips and rows call on a room ----------------------------------------------------
  virtual bool showView(std::string_view label) { return gotoAndStop(label); }
  virtual void wirePickup(stage::DisplayObject* pickup) = 0;
  virtual void wireSpot(stage::DisplayObject* spot) = 0;
  virtual void unwireSpot(stage::DisplayObject* spot) = 0;
  // Item n straight into the strip, its flag set; false and nothing changed when it is full.
  virtual bool handOver(int n) = 0;
  // The release numbered n (freefunN); false when it did nothing.
  virtual bool release(int n) = 0;
  virtual stage::DisplayObject* icon(int n) const = 0;
  // The room view's hotspots hit1.. on (taking the player to their views) or off.
  virtual void setHotspots(bool on) = 0;
  // The blocker clips show while they animate: stop_mc, unless the room's engine names another.
  virtual void blocker(bool shown) const;
  void backButton(bool shown) const;  // back_btn
  // The event the room's own view buttons answer.
  virtual stage::Ev tapEvent() const { return stage::Ev::PointerDown; }

  // ---- The level end ----------------------------------------------------------------------
  // The end's calls on the shell (the options button hidden while this level is on show, the
  // score, the progress), then endfnn after `delay`.
  void finishLevel(stage::Ms delay);
  // The shell's current room runs tweeningFunc; a room the shell has replaced runs nothing.
  void endfnn();
  // To the level-complete page, only while the level host still shows this level.
  virtual void tweeningFunc();

  // A room-level control: fn runs on a pointer-down (or on `ev`); wiring again adds nothing.
  void wireTap(stage::DisplayObject* control, std::function<void()> fn,
               stage::Ev ev = stage::Ev::PointerDown);
  // A spent control: hidden, no hand cursor, and the room's handlers (use spot, room tap) off.
  void retire(stage::DisplayObject* control);

 private:
  int level_;
  AfterLeave afterLeave_;
};

// A pick-up named prefix + N wired to the room's handler F (a pointer-down), with the hand
// cursor, and hidden once the flag family + N says item N was taken.
template <auto F, class R>
void wireNumberedPickup(R& room, stage::DisplayObject* pick, std::string_view prefix,
                        std::string_view family) {
  if (!pick) return;
  auto n = numberAfter(pick->name(), prefix);
  if (!n) return;
  pick->buttonMode = true;
  pick->template on<F>(stage::Ev::PointerDown, room);
  if (room.flags.get(family, *n)) pick->setVisible(false);
}

// The room a display object stands in (its nearest RoomBase ancestor), or nullptr.
RoomBase* roomOf(const stage::DisplayObject& o);

}  // namespace engine
