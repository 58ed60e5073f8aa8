/*
 * Applies a view's rows to its room in a fixed order, so later steps see the flags that earlier
 * ones set or cleared, and the hook has the last word.
 */
#include "engine/toolkit/views.h"

#include "engine/toolkit/room_base.h"

namespace engine {

bool AllOf::holds(const RoomBase& r) const { return r.flags.all(flags); }

void restore(RoomBase& room, const std::vector<Restore>& rows) {
  for (const Restore& r : rows) {
    if (!r.when.holds(room)) continue;
    // Cleared at once, so a later row naming the same flag no longer holds.
    if (r.cue)
      for (auto& f : r.when.flags) room.setFlag(f, false);
    if (auto* c = room.findAs<stage::Clip>(r.path)) c->gotoAndStop(r.frame);
  }
}

void enterRows(RoomBase& room, const ViewRow& row) {
  // Keeps the room alive until the last row has run, whatever an effect or the hook releases.
  auto hold = room.shared_from_this();
  run(room, row.enter);
  for (auto& p : row.pickups) room.wirePickup(room.find(p));
  for (int n : row.hideTaken)
    if (room.flags.get("th", n)) stage::hide(room.child("thing", n));
  for (auto& s : row.spots) room.wireSpot(room.find(s));
  for (auto& t : row.taps) {
    room.wireTap(room.find(t.path), [&room, t] {
      if (t.frame > 0)
        room.gotoAndStop(t.frame);
      else
        room.showView(t.view);
    }, room.tapEvent());
  }
  for (auto& h : row.hotspots)
    if (room.flag(h.when)) room.setHotspots(h.on);
  restore(room, row.restores);
  for (auto& r : row.retired)
    for (auto& f : r.anyOf)
      if (room.flag(f)) {
        room.retire(room.find(r.path));
        break;
      }
  if (row.hook) row.hook(room);
}

}  // namespace engine
