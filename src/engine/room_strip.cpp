// The inventory strip: free slots, seating icons, compaction and paging with its arrows.
#include "engine/room.h"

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

bool Room::slotTaken(int i) const { return intProp(slot(i), "free") == 1; }

// The slot property "free" reads 1 when the slot is taken and 0 when it is open. The first open
// slot is marked taken here, before anything lies in it. When none is open the result is
// freeSearch + 1.
int Room::getfreespace() {
  for (int s = 1; s <= cfg_.strip.freeSearch; ++s) {
    auto* m = slot(s);
    if (m && intProp(m, "free") == 0) {
      m->props().set("free", 1);
      return s;
    }
  }
  return cfg_.strip.freeSearch + 1;
}

void Room::placeobj(stage::DisplayObject* ic) {
  if (!ic) return;
  int n = intProp(ic, "id");
  int s = intProp(ic, "refid");
  auto* target = icon(n);
  if (!target) return;
  target->props().set("id", n);
  target->props().set("refid", s);
  auto* m = slot(s);
  if (!m) return;
  m->props().set("objectId", n);
  target->setPos(m->x(), m->y());
}

bool Room::addstorage(stage::DisplayObject* ic, int n) {
  // While gcout is above 1, a further piece of the counted item reports success without taking a
  // slot.
  if (cfg_.counted.item != 0 && n == cfg_.counted.item && gcout > 1) return true;
  // Capacity is tested before getfreespace, because that call already marks a slot.
  if (!ic || heldCount() >= cfg_.strip.capacity) return false;
  int s = getfreespace();
  if (!slot(s)) return false;
  // placeobj reads both properties back from ic, so they must be set first.
  ic->props().set("refid", s);
  ic->props().set("id", n);
  placeobj(ic);
  return true;
}

void Room::setNext(bool on, double offAlpha) {
  stage::show(child("nhit"), !on);
  if (auto* a = child("next_inv")) a->setAlpha(on ? 1 : offAlpha);
}

void Room::setPrev(bool on, double offAlpha) {
  stage::show(child("phit"), !on);
  if (auto* a = child("prev_inv")) a->setAlpha(on ? 1 : offAlpha);
}

// Each pass finds the lowest open slot and pulls in the item from the slot right after it, so the
// gap moves up by one. With slots 1 to 5 filled and 2 opened, three passes move 3 to 2, 4 to 3 and
// 5 to 4, leaving 5 open.
void Room::move_inv() {
  const int last = cfg_.strip.compactSlots;
  for (int pass = 1; pass <= last; ++pass) {
    int s = 0;
    for (int i = 1; i <= last && s == 0; ++i)
      if (slot(i) && !slotTaken(i)) s = i;
    if (s == 0) continue;
    const int t = s + 1;
    const int p = scount1;
    // The next arrow follows the first slot of the following page.
    if (!slotTaken(6) && !inVar1) { inVar1 = false; setNext(false, 0.5); }
    if (p == 0 && slotTaken(5) && !inVar1) { inVar1 = true; setNext(true, 0.5); }
    if (p == 1 && slotTaken(11) && !inVar2) { inVar2 = true; setNext(true, 0.5); }
    if (p == 2 && slotTaken(16) && !inVar3) { inVar3 = true; setNext(true, 0.5); }
    // Must come after the slot 5 test: with slot 5 taken and 6 open, that test has just switched
    // the arrow on and this one switches it off again.
    if (p == 0 && !slotTaken(6) && inVar1) { inVar1 = false; setNext(false, 0.5); }
    if (p == 1 && !slotTaken(11) && inVar2) { inVar2 = false; setNext(false, 0.5); }
    if (p == 2 && !slotTaken(16) && inVar3) { inVar3 = false; setNext(false, 0.5); }
    if (t > last || !slotTaken(t)) continue;
    int n = intProp(slot(t), "objectId");
    if (n == 0) continue;
    auto* gap = slot(s);
    gap->props().set("free", 1);
    gap->props().set("objectId", n);
    if (auto* ic = icon(n)) {
      ic->props().set("refid", s);
      ic->setPos(gap->x(), gap->y());
    }
    setIntProp(slot(t), "free", 0);
    setIntProp(slot(t), "objectId", 0);
  }
}

// Recomputes inVar1 to inVar3, which tell whether pages 0, 1 and 2 have a next page, without
// looking at the current page. The arrow may end up drawn for another page, so both paging methods
// call setNext afterwards.
void Room::checkout() {
  if (!slotTaken(6) && !inVar1) { inVar1 = false; setNext(false, 0.5); }
  if (slotTaken(5)) { inVar1 = true; setNext(true, 0.5); }
  if (slotTaken(11)) { inVar2 = true; setNext(true, 0.5); }
  if (slotTaken(16)) { inVar3 = true; setNext(true, 0.5); }
  if (!slotTaken(6) && inVar1) { inVar1 = false; setNext(false, 0.5); }
  if (!slotTaken(11) && inVar2) { inVar2 = false; setNext(false, 0.5); }
  if (!slotTaken(16) && inVar3) { inVar3 = false; setNext(false, 0.5); }
}

void Room::movenext_inv() {
  if (scount1 < 0 || scount1 >= 3) return;  // the arrows lead to pages 0 to 3 only
  checkout();
  ++scount1;
  // A page holds five slots: on page 2 the offset is 10, slots 1 to 10 are parked and slot 11
  // takes place 1 of xpos and ypos.
  int offset = 5 * scount1;
  scount2 = offset;
  setPrev(true, 0.5);
  if (scount1 == 1) setNext(inVar2, 0.5);
  if (scount1 == 2) setNext(inVar3, 0.58);
  if (scount1 == 3) setNext(false, 0.58);
  for (int i = 1; i <= cfg_.strip.nextMoveLast; ++i) {
    auto* m = slot(i);
    if (!m) continue;
    int from = i - offset;
    if (i <= offset)
      m->setPos(cfg_.strip.park.x, cfg_.strip.park.y);
    else if (from < static_cast<int>(xpos.size()))
      m->setPos(xpos[from], ypos[from]);
    if (int n = intProp(m, "objectId"); n != 0) moveTo(icon(n), m->x(), m->y());
  }
}

void Room::moveprev_inv() {
  if (scount1 < 1 || scount1 > 3) return;
  checkout();
  // Going back from page 2 gives first 6 and offset 5, so slot 6 returns to place 1 and slot 11 to
  // place 6.
  const int first = 5 * (scount1 - 1) + 1;
  const int offset = first - 1;
  scount3 = first;
  scount2 = offset;
  setPrev(scount1 != 1, 0.5);
  setNext(scount1 == 1 ? inVar1 : scount1 == 2 ? inVar2 : inVar3, 0.5);
  for (int i = cfg_.strip.prevMoveFirst; i >= first; --i) {
    auto* m = slot(i);
    int to = i - offset;
    if (!m || to >= static_cast<int>(xpos.size())) continue;
    m->setPos(xpos[to], ypos[to]);
    if (int n = intProp(m, "objectId"); n != 0) moveTo(icon(n), m->x(), m->y());
  }
  // Lowered last, since the arrows and offset above are worked out from the page being left.
  --scount1;
}

}  // namespace engine
