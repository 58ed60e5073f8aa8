// Taking and using items: pick-ups, the counted item's pieces, hand-overs, the view wiring of
// pick-ups and use spots, the use-rule table and the deferred releases.
#include <algorithm>

#include "engine/toolkit/room.h"

namespace engine {

namespace {

int numberOf(const stage::Event& e, std::string_view prefix) {
  if (!e.currentTarget) return -1;
  return numberAfter(e.currentTarget->name(), prefix).value_or(-1);
}

void showCount(stage::DisplayObject* icon, int count) {
  if (auto* c = stage::as<stage::Container>(icon))
    if (auto* txt = c->childAs<stage::TextField>("txt1")) txt->setText(std::to_string(count));
}

}  // namespace

// addfun1 raises gcout before calling: the first piece arrives with 1 and is stored, the second
// with 2 and returns true without touching the strip.
bool Room::addstorage(stage::DisplayObject* ic, int n) {
  // Later pieces of the counted item share the slot of the first.
  if (cfg_.counted.item != 0 && n == cfg_.counted.item && gcout > 1) return true;
  return inventory.store(ic, n);
}

void Room::addstoragefunction(stage::Event& e) {
  auto* pick = e.currentTarget;
  int n = numberOf(e, "thing");
  if (n < 0) return;
  // A full strip refuses the item; the pick-up stays where it is.
  if (!icon(n) || heldCount() >= cfg_.strip.capacity) return;
  pick->setVisible(false);
  const Generation& gen = cfg_.generation;
  if (gen.pickupShowsIcon) icon(n)->setVisible(true);
  // With takenUpTo at 0 the bound is the strip's item count: for 12 items, thing13 sets no th
  // flag.
  if (n >= 1 && n <= (gen.takenUpTo > 0 ? gen.takenUpTo : cfg_.strip.items)) flags.set("th", n);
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
  int n = numberOf(e, "thing");
  const int item = cfg_.counted.item;
  auto* ic = icon(item);
  if (n < 0 || !ic) return;
  // The first piece needs a slot; later pieces share it.
  if (gcout == 0 && heldCount() >= cfg_.strip.capacity) return;
  pick->setVisible(false);
  flags.set(cfg_.generation.pieceFlag, n);
  // Raised before addstorage, which tells the first piece from later ones by this count.
  ++gcout;
  showCount(ic, gcout);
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
  const bool piece = std::find(pieces.begin(), pieces.end(), *n) != pieces.end();
  if (piece)
    pick->on<&Room::addfun1>(stage::Ev::PointerDown, *this);
  else
    pick->on<&Room::addstoragefunction>(stage::Ev::PointerDown, *this);
  // A piece taken is recorded in the generation's piece flags (g18), an item in thN.
  if (flags.get(piece ? cfg_.generation.pieceFlag : std::string("th"), *n)) pick->setVisible(false);
}

void Room::wireSpot(stage::DisplayObject* spot) {
  if (!spot) return;
  spot->buttonMode = true;
  spot->on<&Room::hitobject>(stage::Ev::PointerDown, *this);
}

void Room::unwireSpot(stage::DisplayObject* spot) {
  if (spot) spot->off<&Room::hitobject>(stage::Ev::PointerDown, *this);
}

// ---- Use -----------------------------------------------------------------------------------

void Room::hitobject(stage::Event& e) {
  int s = numberOf(e, "hitstobj");
  auto hold = shared_from_this();
  auto* sel = dummy();
  if (!sel) {
    if (s < 0) return;
    // Item 0 marks an itemless use, and runRule then skips the item part.
    Use u{0, s, false};
    for (auto& r : cfg_.itemless)
      if (matches(r, u)) runRule(r, u);
    nothingSelected(s);
    return;
  }
  fix = false;
  Use u{sel->props().getInt(cfg_.strip.names.id), s, false};
  // A target without a number matches no rule, but the selection is still cleared at the end.
  if (s >= 0)
    for (auto& r : cfg_.rules) {
      if (std::find(r.items.begin(), r.items.end(), u.item) == r.items.end()) continue;
      // Tested as the loop reaches each rule, so flags set by an earlier rule's effects can let a
      // later one match in the same tap.
      if (!matches(r, u)) continue;
      // u is shared by all the rules, so a removal by an earlier one must not count for this one.
      u.consumed = false;
      runRule(r, u);
    }
  stobjfixed(fix);
}

bool Room::matches(const UseRule& r, const Use& u) {
  if (r.spot != u.spot) return false;
  if (!r.view.empty() && currentLabel() != r.view) return false;
  if (!r.gate.empty() && !flags.get(r.gate)) return false;
  return !r.when || r.when(*this, u);
}

void Room::runRule(const UseRule& r, Use& u) {
  auto effects = [&] {
    run(*this, r.then);
    if (r.effect) r.effect(*this, u);
  };
  auto flag = [&] {
    if (r.flag.empty())
      flags.set("use", u.spot);
    else
      flags.set(r.flag);
  };
  if (u.item == 0) {  // a rule for a tap with nothing selected: no item takes part
    effects();
    flag();
    return;
  }
  // Must follow itemPart, which sets u.consumed: under fixOnlyWhenFreed a Keep rule leaves fix as
  // it is.
  auto matched = [&] {
    if (!cfg_.generation.fixOnlyWhenFreed || u.consumed) fix = true;
  };
  if (r.part == ItemPart::CountFirst) {  // the count the effects read is already lowered
    itemPart(r, u);
    matched();
    flag();
    effects();
    return;
  }
  // Here the effects see u.consumed false and the item not yet taken by this rule; in the order at
  // the end they run after the item part and see its result.
  if (cfg_.generation.ruleOrder == RuleOrder::EffectsFirst) {
    effects();
    flag();
    itemPart(r, u);
    matched();
    return;
  }
  itemPart(r, u);
  matched();
  flag();
  effects();
}

void Room::itemPart(const UseRule& r, Use& u) {
  auto leaves = [&] {
    removeItem(u.item);
    u.consumed = true;
  };
  switch (r.part) {
    case ItemPart::Consume: leaves(); break;
    case ItemPart::Partial:
      flags.set(r.partial);
      // With family a and b, a use that sets a alone leaves the item held; the one that sets b as
      // well removes it.
      if (flags.all(r.family)) leaves(); else move_inv();
      break;
    case ItemPart::Keep: move_inv(); break;
    case ItemPart::Count:
    case ItemPart::CountFirst:
      --gcout;
      showCount(icon(u.item), gcout);
      // From 2 pieces, one use leaves 1 and the item stays; the next reaches 0 and removes it.
      if (gcout <= 0) leaves(); else move_inv();
      break;
  }
}

// The argument is ignored: a failed use drops the selection just as a matched one does.
void Room::stobjfixed(bool) {
  clearGlows();
  setDummy(nullptr);
}

bool Room::freefun(int n) {
  auto it = std::find_if(cfg_.releases.begin(), cfg_.releases.end(),
                         [n](const ReleaseRow& r) { return r.n == n; });
  // An unknown number and a release already latched both return false, changing nothing.
  if (it == cfg_.releases.end() || flags.get(it->latch)) return false;
  if (!it->gate.empty() && !flags.get(it->gate)) return false;
  flags.set(it->latch);
  removeItem(it->item);
  // Lets an effect of a Keep rule that calls release count the use as matched, even under
  // fixOnlyWhenFreed.
  fix = true;
  return true;
}

}  // namespace engine
