/*
 * Keeps the inventory on the display objects themselves: slot markers carry a taken mark and an
 * item number, icons carry their slot, and the class adds the page, the arrow latches and the
 * recorded places. Storing claims a slot, then seats the icon; removal frees the slot and
 * compacts. Icons do not follow their markers, so code that moves one must move the other. setUp
 * has to run before any page move and with the slots at their page 0 places, since both moves lay
 * slots out from what it records.
 */
#include "engine/toolkit/strip.h"

#include <algorithm>

#include "stage/clip.h"

namespace engine {

namespace {

int intProp(const stage::DisplayObject* o, std::string_view k) {
  return o ? o->props().getInt(k) : 0;
}

void setIntProp(stage::DisplayObject* o, std::string_view k, int v) {
  if (o) o->props().set(k, v);
}

// Moves an icon (when there is one) onto a place.
void moveTo(stage::DisplayObject* o, double x, double y) {
  if (o) o->setPos(x, y);
}

}  // namespace

Strip::Strip(stage::Container& host, StripConfig cfg) : host_(host), cfg_(std::move(cfg)) {
  // Index 0 is unused, so slot i keeps its place at index i. latchOff is read with the same page
  // numbers as latch and needs at least as many entries as latchOn.
  xpos.assign(static_cast<std::size_t>(std::max(cfg_.freeSearch, 0)) + 1, 0);
  ypos = xpos;
  latch.assign(cfg_.latchOn.size(), false);
}

stage::Clip* Strip::clip() const { return host_.childAs<stage::Clip>(cfg_.names.strip); }

stage::DisplayObject* Strip::slot(int i) const {
  auto* s = clip();
  return s && i > 0 ? s->child(cfg_.names.slot, i) : nullptr;
}

stage::DisplayObject* Strip::icon(int n) const {
  auto* s = clip();
  return s && n > 0 ? s->child(cfg_.names.icon, n) : nullptr;
}

bool Strip::slotTaken(int i) const { return intProp(slot(i), cfg_.names.free) == 1; }

int Strip::itemIn(int i) const { return intProp(slot(i), cfg_.names.objectId); }

int Strip::heldCount() const {
  int held = 0;
  for (int s = 1; s <= cfg_.freeSearch; ++s)
    if (slotTaken(s)) ++held;
  return held;
}

// take leaves an icon's refid as it was, so the slot must confirm the item. If item 7 left slot 2
// and item 9 now sits there, icon 7 still names slot 2, but itemIn(2) is 9.
bool Strip::holds(int n) const {
  auto* ic = icon(n);
  if (!ic) return false;
  int s = intProp(ic, cfg_.names.refid);
  return slot(s) && slotTaken(s) && itemIn(s) == n;
}

bool Strip::latched(int page) const {
  return page >= 0 && page < static_cast<int>(latch.size()) && latch[static_cast<std::size_t>(page)];
}

void Strip::setLatch(int page, bool on) {
  if (page >= 0 && page < static_cast<int>(latch.size())) latch[static_cast<std::size_t>(page)] = on;
}

void Strip::setUp() {
  for (int i = 1; i <= cfg_.startGlow; ++i)
    if (auto* m = slot(i)) m->filters.clear();
  stage::show(host_.child(cfg_.names.nextCover));
  stage::show(host_.child(cfg_.names.prevCover));
  for (auto* a : {host_.child(cfg_.names.next), host_.child(cfg_.names.prev)})
    if (a) a->setAlpha(cfg_.farOffAlpha);
  for (int i = 1; i <= cfg_.freeSearch; ++i) {
    auto* m = slot(i);
    if (!m) continue;
    xpos[static_cast<std::size_t>(i)] = m->x();
    ypos[static_cast<std::size_t>(i)] = m->y();
    m->props().set(cfg_.names.free, 0);
    m->props().set(cfg_.names.objectId, 0);
  }
}

int Strip::getfreespace() {
  for (int s = 1; s <= cfg_.freeSearch; ++s) {
    auto* m = slot(s);
    if (m && intProp(m, cfg_.names.free) == 0) {
      m->props().set(cfg_.names.free, 1);
      return s;
    }
  }
  return cfg_.freeSearch + 1;
}

void Strip::placeobj(stage::DisplayObject* ic) {
  if (!ic) return;
  int n = intProp(ic, cfg_.names.id);
  int s = intProp(ic, cfg_.names.refid);
  auto* target = icon(n);
  if (!target) return;
  target->props().set(cfg_.names.id, n);
  target->props().set(cfg_.names.refid, s);
  auto* m = slot(s);
  if (!m) return;
  m->props().set(cfg_.names.objectId, n);
  // The marker's present position counts, not the recorded one, so an item stored into a slot of
  // another page goes where that slot now stands.
  target->setPos(m->x(), m->y());
}

bool Strip::store(stage::DisplayObject* ic, int n) {
  // Capacity is tested before getfreespace, which marks its slot taken at once. With the default
  // numbers a 29th item is refused although 30 slots are searched.
  if (!ic || heldCount() >= cfg_.capacity) return false;
  int s = getfreespace();
  if (!slot(s)) return false;
  ic->props().set(cfg_.names.refid, s);
  ic->props().set(cfg_.names.id, n);
  placeobj(ic);
  return true;
}

void Strip::remove(int n) {
  take(n);
  move_inv();
}

void Strip::take(int n) {
  if (auto* ic = icon(n)) {
    ic->setVisible(false);
    // A slot is freed only while it still holds this item, never another item's.
    if (holds(n)) {
      auto* m = slot(intProp(ic, cfg_.names.refid));
      m->props().set(cfg_.names.free, 0);
      m->props().set(cfg_.names.objectId, 0);
    }
  }
}

void Strip::clearGlows() {
  for (int i = 1; i <= cfg_.items; ++i)
    if (auto* ic = icon(i)) ic->filters.clear();
  const int markers = cfg_.glowMarkers > 0 ? cfg_.glowMarkers : cfg_.items;
  for (int i = 1; i <= markers; ++i)
    if (auto* m = slot(i)) m->filters.clear();
}

void Strip::setNext(bool on, double offAlpha) {
  stage::show(host_.child(cfg_.names.nextCover), !on);
  if (auto* a = host_.child(cfg_.names.next)) a->setAlpha(on ? 1 : offAlpha);
}

void Strip::setPrev(bool on, double offAlpha) {
  stage::show(host_.child(cfg_.names.prevCover), !on);
  if (auto* a = host_.child(cfg_.names.prev)) a->setAlpha(on ? 1 : offAlpha);
}

// Each pass reads the latches, then moves one item from the slot right after the lowest free one.
// With 1, 2, 4 and 5 taken, pass 1 moves 4 into 3, pass 2 moves 5 into 4, and pass 3 rereads the
// latches with nothing left to move. A full strip changes nothing.
void Strip::move_inv() {
  const int last = cfg_.compactSlots;
  const double off = cfg_.offAlpha;
  const int pages = static_cast<int>(latch.size());
  for (int pass = 1; pass <= last; ++pass) {
    int s = 0;
    for (int i = 1; i <= last && s == 0; ++i)
      if (slot(i) && !slotTaken(i)) s = i;
    if (s == 0) continue;
    const int t = s + 1;
    const int p = scount1;
    if (cfg_.nextRule == StripConfig::NextRule::PageShown) {
      if (p >= 0 && p < pages) {
        // Page 0 has a middle state, slot 5 taken and 6 free, that keeps the arrow disabled. Where
        // both latches name slot 11, that state cannot occur.
        const bool on = slotTaken(cfg_.latchOn[static_cast<std::size_t>(p)]);
        const bool held = slotTaken(cfg_.latchOff[static_cast<std::size_t>(p)]);
        if (!latched(p) && on && held) {
          setLatch(p, true);
          setNext(true, off);
        } else if (!latched(p) && (on || held)) {
          setNext(false, off);
        } else if (latched(p) && !held) {
          setLatch(p, false);
          setNext(false, off);
        }
      }
    } else {
      // The next arrow follows the first slot of the following page.
      if (pages > 0 && !slotTaken(cfg_.latchOff[0]) && !latched(0)) { setLatch(0, false); setNext(false, off); }
      for (int q = 0; q < pages; ++q)
        if (p == q && slotTaken(cfg_.latchOn[static_cast<std::size_t>(q)]) && !latched(q)) {
          setLatch(q, true);
          setNext(true, off);
        }
      // Runs after the latching loop so that a free latchOff slot wins: with 5 taken and 6 free,
      // page 0 is latched above and released here.
      for (int q = 0; q < pages; ++q)
        if (p == q && !slotTaken(cfg_.latchOff[static_cast<std::size_t>(q)]) && latched(q)) {
          setLatch(q, false);
          setNext(false, off);
        }
    }
    if (t > last || !slotTaken(t)) continue;
    int n = itemIn(t);
    // getfreespace marks a slot before placeobj names its item, so a taken slot can still hold 0;
    // it is not moved.
    if (n == 0) continue;
    auto* gap = slot(s);
    gap->props().set(cfg_.names.free, 1);
    gap->props().set(cfg_.names.objectId, n);
    if (auto* ic = icon(n)) {
      ic->props().set(cfg_.names.refid, s);
      ic->setPos(gap->x(), gap->y());
    }
    setIntProp(slot(t), cfg_.names.free, 0);
    setIntProp(slot(t), cfg_.names.objectId, 0);
  }
}

// Rereads the latch of every page, because a page move next asks for that of the page it goes to.
// The arrow may be switched here for a page not on show; both moves set it again.
void Strip::checkout() {
  const double off = cfg_.offAlpha;
  const int pages = static_cast<int>(latch.size());
  if (pages > 0 && !slotTaken(cfg_.latchOff[0]) && !latched(0)) { setLatch(0, false); setNext(false, off); }
  for (int q = 0; q < pages; ++q)
    if (slotTaken(cfg_.latchOn[static_cast<std::size_t>(q)])) { setLatch(q, true); setNext(true, off); }
  for (int q = 0; q < pages; ++q)
    if (!slotTaken(cfg_.latchOff[static_cast<std::size_t>(q)]) && latched(q)) {
      setLatch(q, false);
      setNext(false, off);
    }
}

void Strip::movenext_inv() {
  if (scount1 < 0 || scount1 >= cfg_.lastPage) return;  // the arrows lead to pages 0..lastPage
  checkout();
  ++scount1;
  int offset = cfg_.pageSize * scount1;
  scount2 = offset;
  setPrev(true, cfg_.offAlpha);
  if (scount1 >= cfg_.lastPage)
    setNext(false, cfg_.farOffAlpha);
  else
    setNext(latched(scount1), scount1 >= 2 ? cfg_.farOffAlpha : cfg_.offAlpha);
  // From page 0 to 1 the offset is 5: slots 1 to 5 are parked and slot 6 takes place 1. Empty
  // markers move too, ready for a later store.
  for (int i = 1; i <= cfg_.nextMoveLast; ++i) {
    auto* m = slot(i);
    if (!m) continue;
    int from = i - offset;
    if (i <= offset)
      m->setPos(cfg_.park.x, cfg_.park.y);
    else if (from < static_cast<int>(xpos.size()))
      m->setPos(xpos[static_cast<std::size_t>(from)], ypos[static_cast<std::size_t>(from)]);
    if (int n = itemIn(i); n != 0) moveTo(icon(n), m->x(), m->y());
  }
}

void Strip::moveprev_inv() {
  if (scount1 < 1 || scount1 > cfg_.lastPage) return;
  checkout();
  const int first = cfg_.pageSize * (scount1 - 1) + 1;
  const int offset = first - 1;
  scount3 = first;
  scount2 = offset;
  setPrev(scount1 != 1, cfg_.offAlpha);
  setNext(latched(scount1 - 1), cfg_.offAlpha);
  // Going back from page 2, first is 6 and offset 5: slot 6 takes place 1, slot 15 place 10, and
  // slots 1 to 5 stay parked.
  for (int i = cfg_.prevMoveFirst; i >= first; --i) {
    auto* m = slot(i);
    int to = i - offset;
    if (!m || to >= static_cast<int>(xpos.size())) continue;
    m->setPos(xpos[static_cast<std::size_t>(to)], ypos[static_cast<std::size_t>(to)]);
    if (int n = itemIn(i); n != 0) moveTo(icon(n), m->x(), m->y());
  }
  --scount1;
}

}  // namespace engine
