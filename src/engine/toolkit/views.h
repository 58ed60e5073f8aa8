// A view as rows: what its entry wires and restores from the room's flags, read against the
// view's script line by line. Columns run in this order: entry effects, pick-ups, copies
// hidden once taken, spots, room-level taps, hotspot rows, restores, retired controls, and
// last the hook for what no row can say.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/toolkit/effects.h"

namespace engine {

class RoomBase;

// A condition on flags: every one named is set.
struct AllOf {
  std::vector<std::string> flags;
  AllOf(const char* f) : flags{f} {}  // NOLINT: one flag reads as itself
  AllOf(std::initializer_list<const char*> fs) : flags(fs.begin(), fs.end()) {}
  bool holds(const RoomBase& r) const;
};

// When the flag holds, the clip at `path` goes to `frame`; rows run in order, so a later row
// of the same clip wins. A cue is consumed: when it holds, its flag is cleared (whether or not
// its clip stands on the view shown) before the clip is moved.
struct Restore {
  AllOf when;
  std::string path;
  int frame = 1;
  bool cue = false;
};
inline constexpr bool Cue = true;

// A control spent once any of its flags holds: hidden, no hand cursor, the room's handlers off.
struct Retired {
  std::string path;
  std::vector<std::string> anyOf;
};

// A room-level tap: the control at `path` shows `view` (or, with a frame, the room's frame).
struct RoomTap {
  std::string path;
  std::string view;
  int frame = 0;
};

// The room view's hotspots, turned on or off when the flag holds; later rows win.
struct Hotspots {
  std::string when;
  bool on = false;
};

struct ViewRow {
  std::string label;
  std::string back;                   // the back target pushed on entry ("" the room's default)
  Effects enter;                      // effects run first (flags set, the back button hidden)
  std::vector<std::string> pickups;   // thingN children wired to the room, hidden once taken
  std::vector<int> hideTaken;         // thingN copies hidden once item N was taken
  std::vector<std::string> spots;     // use spots (dotted paths) wired to the room
  std::vector<RoomTap> taps;
  std::vector<Hotspots> hotspots;
  std::vector<Restore> restores;
  std::vector<Retired> retired;
  std::function<void(RoomBase&)> hook;  // the rest (empty: none)
  // The back button: pushes no back target (a final view, a hub); shows no back button (the
  // view tells currentbg the room view's label).
  bool noBack = false;
  bool backHidden = false;
  // Room hotspots standing on this close-up, wired as on the room view.
  bool ownHotspots = false;
};

// Runs a view's rows on its room.
void enterRows(RoomBase& room, const ViewRow& row);
// Runs restore rows alone (a clip or a hook may share a view's restores).
void restore(RoomBase& room, const std::vector<Restore>& rows);

}  // namespace engine
