// Taking items: pick-ups, the counted item's pieces, removals, and the view wiring of pick-ups
// and use spots.
#include "engine/room.h"

#include <algorithm>

namespace engine {

namespace {

int intProp(const stage::DisplayObject* o, std::string_view k) {
  return o ? o->props().getInt(k) : 0;
}

}  // namespace

bool Room::holds(int n) const {
  auto* ic = icon(n);
  if (!ic) return false;
  auto* m = slot(intProp(ic, "refid"));
  return m && intProp(m, "free") == 1 && intProp(m, "objectId") == n;
}

int Room::heldCount() const {
  int held = 0;
  for (int s = 1; s <= cfg_.strip.freeSearch; ++s)
    if (intProp(slot(s), "free") == 1) ++held;
  return held;
}

void Room::removeItem(int n) {
  if (auto* ic = icon(n)) {
    ic->setVisible(false);
    // A slot is freed only while it still holds this item, never another item's.
    if (holds(n)) {
      auto* m = slot(intProp(ic, "refid"));
      m->props().set("free", 0);
      m->props().set("objectId", 0);
    }
  }
  move_inv();
}

void Room::addstoragefunction(stage::Event& e) {
  auto* pick = e.currentTarget;
  int n = pick ? numberAfter(pick->name(), "thing").value_or(-1) : -1;
  if (n < 0) return;
  // A full strip refuses the item; the pick-up stays where it is.
  if (!icon(n) || heldCount() >= cfg_.strip.capacity) return;
  pick->setVisible(false);
  if (n >= 1 && n <= cfg_.strip.items) flags.set("th", n);
  pickupStep();
  addstorage(icon(n), n);
  move_inv();
}

bool Room::handOver(int n) {
  if (!addstorage(icon(n), n)) return false;
  move_inv();
  flags.set("th", n);
  return true;
}

void Room::addfun1(stage::Event& e) {
  auto* pick = e.currentTarget;
  int n = pick ? numberAfter(pick->name(), "thing").value_or(-1) : -1;
  const int item = cfg_.counted.item;
  auto* ic = icon(item);
  if (n < 0 || !ic) return;
  // The first piece needs a slot; later pieces share it.
  if (gcout == 0 && heldCount() >= cfg_.strip.capacity) return;
  pick->setVisible(false);
  flags.set("th", n);
  ++gcout;
  if (auto* c = dynamic_cast<stage::Container*>(ic))
    if (auto* txt = c->childAs<stage::TextField>("txt1")) txt->setText(std::to_string(gcout));
  if (gcout == cfg_.counted.pieces) gvarr = true;
  addstorage(ic, item);
  move_inv();
}

void Room::wirePickup(stage::DisplayObject* pick) {
  if (!pick) return;
  auto n = numberAfter(pick->name(), "thing");
  if (!n) return;
  pick->buttonMode = true;
  auto& pieces = cfg_.counted.pickups;
  if (std::find(pieces.begin(), pieces.end(), *n) != pieces.end())
    pick->on<&Room::addfun1>(stage::Ev::PointerDown, *this);
  else
    pick->on<&Room::addstoragefunction>(stage::Ev::PointerDown, *this);
  if (flags.get("th", *n)) pick->setVisible(false);
}

void Room::wireSpot(stage::DisplayObject* spot) {
  if (!spot) return;
  spot->buttonMode = true;
  spot->on<&Room::hitobject>(stage::Ev::PointerDown, *this);
}

}  // namespace engine
