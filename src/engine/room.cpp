// Room creation, the common view protocol, navigation, the start, selection, inspection panels,
// item use, deferred releases and the level end.
#include "engine/room.h"

#include <algorithm>

#include "engine/room_clip.h"
#include "stage/runtime.h"

namespace engine {

namespace {

// Parses the number from the tapped object's name, so "hit3" with prefix "hit" gives 3. A missing
// target or a name without a number gives -1, which callers must test before using it as an index.
int numberOf(const stage::Event& e, std::string_view prefix) {
  if (!e.currentTarget) return -1;
  return numberAfter(e.currentTarget->name(), prefix).value_or(-1);
}

}  // namespace

const stage::Glow Room::glow{0xFFFFFF, 1, 5, 5, 4, 4, false, false};
const stage::Glow Room::glow1{0xFFFFFF, 1, 7, 7, 5, 5, false, false};

Room::Room(RoomConfig cfg) : cfg_(std::move(cfg)) {
  // Reads cfg_, since cfg has already been moved from. The extra entry lets slots be indexed from
  // 1: a freeSearch of 30 gives 31 entries, with index 0 unused.
  xpos.assign(static_cast<std::size_t>(std::max(cfg_.strip.freeSearch, 0)) + 1, 0);
  ypos = xpos;
}

void Room::created() {
  for (int f = 1; f <= totalFrames(); ++f) script(f, [this, f] { enterView(f); });
}

// The icon is held weakly, so this returns nullptr once the icon is destroyed. The raw pointer
// does not keep it alive.
stage::DisplayObject* Room::dummy() const { return dummy_.lock().get(); }

void Room::setDummy(stage::DisplayObject* icon) {
  dummy_ = icon ? icon->weak_from_this() : std::weak_ptr<stage::DisplayObject>();
}

stage::Clip* Room::strip() const { return childAs<stage::Clip>("storagedevice"); }

stage::DisplayObject* Room::slot(int i) const {
  auto* s = strip();
  return s && i > 0 ? s->child("pos", i) : nullptr;
}

stage::DisplayObject* Room::icon(int n) const {
  auto* s = strip();
  return s && n > 0 ? s->child("stobj", n) : nullptr;
}

ShellPort* Room::shell() const {
  ShellPort& p = shellPort();
  return p.holds(this) ? &p : nullptr;
}

// Only a weak handle is captured, so a pending step neither prolongs the room's life nor runs
// after it is gone. RoomClip::step differs: it keeps its clip alive.
void Room::step(stage::Ms ms, std::function<void(Room&)> fn) {
  std::weak_ptr<Room> w = std::static_pointer_cast<Room>(shared_from_this());
  stage::rt().sched().after(ms, [w, fn = std::move(fn)] {
    if (auto r = w.lock()) fn(*r);
  });
}

// ---- Views ---------------------------------------------------------------------------------

void Room::bindClips(stage::DisplayObject& o) {
  // Walks the whole subtree, because clips may be nested in plain containers. A clip already bound
  // to a living room keeps that binding.
  auto* c = dynamic_cast<stage::Container*>(&o);
  if (!c) return;
  for (auto& k : c->children()) {
    if (auto* rc = dynamic_cast<RoomClip*>(k.get()); rc && rc->room_.expired()) rc->bind(*this);
    bindClips(*k);
  }
}

void Room::enterView(int frame) {
  stop();
  // Binding comes before viewScript, so clips standing in this view already know their room when
  // the room's own script runs.
  bindClips(*this);
  std::string label = currentLabel();
  currentbg(label);
  // Entering a close-up from the room view pushes one back target; backfun pops it on the way out.
  // The room view itself pushes nothing.
  if (label != cfg_.roomView) backarray.push_back(cfg_.backTarget);
  if (label == cfg_.roomView) {
    // Scheduled on every entry of the room view, not just the first; startGame itself separates
    // the repeated part from the one-time part.
    step(cfg_.startDelay, [](Room& r) { r.startGame(); });
    if (auto* b = child("back_btn")) b->on<&Room::backfun>(stage::Ev::PointerDown, *this);
    if (auto* n = child("next_inv")) n->on<&Room::movenext_inv>(stage::Ev::PointerDown, *this);
    if (auto* p = child("prev_inv")) p->on<&Room::moveprev_inv>(stage::Ev::PointerDown, *this);
    setHotspots(hotspotsOn());
  }
  viewScript(frame, label);
  // Tested after viewScript, so the back button ends up hidden even if the room's own script has
  // shown it.
  if (!cfg_.finalView.empty() && label == cfg_.finalView) {
    stage::hide(child("back_btn"));
    finishLevel();
  }
}

void Room::currentbg(std::string_view label) {
  stage::show(child("back_btn"), label != cfg_.roomView);
}

void Room::setHotspots(bool on) {
  // Entry 0 of bg1array is a placeholder, so a table of 5 entries wires hit1 to hit4. Calling this
  // with false unwires the same set.
  for (int n = 1; n < static_cast<int>(cfg_.bg1array.size()); ++n) {
    auto* h = child("hit", n);
    if (!h) continue;
    if (auto* c = dynamic_cast<stage::Container*>(h)) c->mouseChildren = false;
    h->buttonMode = on;
    if (on)
      h->on<&Room::hitfun>(stage::Ev::PointerDown, *this);
    else
      h->off<&Room::hitfun>(stage::Ev::PointerDown, *this);
  }
}

void Room::hitfun(stage::Event& e) {
  int n = numberOf(e, "hit");
  // The range test must come before the lookup, as the number is taken from a name. An empty entry
  // makes the hotspot do nothing.
  if (n < 1 || n >= static_cast<int>(cfg_.bg1array.size()) || cfg_.bg1array[n].empty()) return;
  showView(cfg_.bg1array[n]);
}

void Room::backfun(stage::Event&) {
  if (cfg_.backSetsAlpha)
    if (auto* b = child("back_btn")) b->setAlpha(1);
  if (backarray.empty()) return;
  // The label is copied and popped before the view changes, because entering a view may push onto
  // this same stack; popping afterwards could remove the new entry instead.
  std::string label = backarray.back();
  backarray.pop_back();
  showView(label);
}

// ---- Start ---------------------------------------------------------------------------------

void Room::startGame() {
  stage::hide(child("panel_stop_mc"));
  stage::hide(child("stop_mc"));
  if (auto* sh = shell()) sh->showOphide(false);
  // Everything above runs on each return to the room view; everything below runs once. Repeating
  // the slot setup would mark occupied slots as free and lose track of the held items.
  if (gamestart) return;
  for (int i = 1; i <= cfg_.strip.startGlow; ++i)
    if (auto* m = slot(i)) m->filters.clear();
  if (auto* sh = shell()) sh->startClock(cfg_.level);
  stage::show(child("nhit"));
  stage::show(child("phit"));
  for (auto* a : {child("next_inv"), child("prev_inv")})
    if (a) a->setAlpha(0.58);
  gamestart = true;
  setDummy(nullptr);
  for (int i = 1; i <= cfg_.strip.freeSearch; ++i) {
    auto* m = slot(i);
    if (!m) continue;
    // Records where each marker stands at the start and marks it empty. A slot absent from the art
    // keeps 0 in both lists.
    xpos[i] = m->x();
    ypos[i] = m->y();
    m->props().set("free", 0);
    m->props().set("objectId", 0);
  }
  for (int n = 1; n <= cfg_.strip.items; ++n) {
    auto* ic = icon(n);
    if (!ic) continue;
    ic->buttonMode = true;
    ic->tabEnabled = false;
    ic->on<&Room::selectfun>(stage::Ev::PointerDown, *this);
  }
}

// ---- Selection and panels ------------------------------------------------------------------

void Room::clearGlows() {
  // One bound serves both icons and markers; numbers without a matching child are skipped.
  for (int i = 1; i <= cfg_.strip.items; ++i) {
    if (auto* ic = icon(i)) ic->filters.clear();
    if (auto* m = slot(i)) m->filters.clear();
  }
}

const PanelRow* Room::panelOf(int item) const {
  for (auto& p : cfg_.panels)
    if (p.item == item) return &p;
  return nullptr;
}

const PanelRow* Room::panelRow(int panel) const {
  for (auto& p : cfg_.panels)
    if (p.panel == panel) return &p;
  return nullptr;
}

void Room::selectfun(stage::Event& e) {
  int n = numberOf(e, "stobj");
  if (n < 1) return;
  auto* ic = e.currentTarget;
  if (dummy()) {
    clearGlows();
    setDummy(nullptr);
  }
  clearGlows();
  ic->filters = {glow};
  // The marker is found through the slot number kept on the icon. A refid of 0 finds no slot, so
  // only the icon glows.
  if (auto* m = slot(ic->props().getInt("refid"))) m->filters = {glow1};
  num = n;
  setDummy(ic);
  // hitobject reads the item number from this property, not from num, so it must be set before the
  // icon can be used on a spot.
  ic->props().set("id", n);
  // While a panel is open, tapping another panel item only selects it; no second panel opens.
  if (auto* p = panelOf(n); p && !panelvar1) openPanel(*p);
}

void Room::openPanel(const PanelRow& p) {
  if (auto* sh = shell()) sh->showOphide(true);
  stage::show(child("panel_stop_mc"));
  // Undoes the selection just made by selectfun, so the inspected item cannot be used on a spot
  // unless it is selected again.
  setDummy(nullptr);
  panelvar1 = true;
  if (!p.gate.empty()) flags.set(p.gate);
  // Only the icon is hidden. Its slot stays occupied, which is how closefunc can tell whether to
  // bring it back.
  stage::hide(icon(p.item));
  auto* panel = dynamic_cast<stage::Container*>(child("panel", p.panel));
  if (!panel) return;
  panel->setVisible(true);
  auto& m = cfg_.panelMotion;
  stage::rt().tweens().to(panel->shared_from_this(), {.x = m.in.x, .y = m.in.y}, m.inMs);
  if (auto* close = panel->child("close", p.panel)) {
    close->buttonMode = true;
    std::weak_ptr<Room> w = std::static_pointer_cast<Room>(shared_from_this());
    int n = p.panel;
    // The key pairs the room with the row's address in cfg_.panels, so every opening of this panel
    // passes the same key. The handler captures the panel number and a weak room handle instead of
    // the row itself.
    close->on(stage::Ev::Click, stage::HandlerKey{this, &p}, weak_from_this(),
              [w, n](stage::Event&) {
                if (auto r = w.lock()) r->closefunc(n);
              });
  }
}

void Room::closefunc(int panelNo) {
  const PanelRow* p = panelRow(panelNo);
  if (!p) return;
  if (auto* sh = shell()) sh->showOphide(false);
  if (auto* panel = child("panel", panelNo)) {
    auto& m = cfg_.panelMotion;
    stage::rt().tweens().to(panel->shared_from_this(), {.x = m.out.x, .y = m.out.y}, m.outMs);
  }
  setDummy(nullptr);
  stage::hide(child("panel_stop_mc"));
  panelvar1 = false;
  // The hook runs before the result flags are tested, so a flag it sets can still complete the
  // result and consume the item on this very close.
  panelClosing(panelNo);
  // An empty result list counts as not done, so such a panel always tries to give its item back.
  bool done = !p->result.empty() && flags.all(p->result);
  if (!done) {
    // The item comes back only while it still sits in its slot: a release during the open
    // panel has taken it for good.
    if (holds(p->item))
      if (auto* ic = icon(p->item)) {
        ic->setVisible(true);
        ic->filters.clear();
      }
  } else if (p->latch.empty() || !flags.get(p->latch)) {
    // Reached on the first completed close only. With the latch already set, a later close neither
    // removes the item nor shows its icon again.
    flags.set(p->latch);
    removeItem(p->item);
  }
  clearGlows();
}

// ---- Use -----------------------------------------------------------------------------------

void Room::hitobject(stage::Event& e) {
  int s = numberOf(e, "hitstobj");
  auto* sel = dummy();
  if (!sel) {
    if (s >= 0) nothingSelected(s);
    return;
  }
  fix = false;
  // The spot is -1 when the target's name carries no number; then no rule is tried, but the
  // selection is still dropped below.
  Use u{sel->props().getInt("id"), s, false};
  if (s >= 0)
    for (auto& r : cfg_.rules) {
      // There is no break after a match, and gates are read row by row. If row 1 sets flag A in
      // its effect, row 2 gated on A can match within the same tap.
      if (r.spot != s || std::find(r.items.begin(), r.items.end(), u.item) == r.items.end()) continue;
      if (!r.view.empty() && currentLabel() != r.view) continue;
      if (!r.gate.empty() && !flags.get(r.gate)) continue;
      if (r.when && !r.when(*this, u)) continue;
      // Reset for each row, so an effect sees whether its own rule took the item, not an earlier
      // one.
      u.consumed = false;
      runRule(r, u);
    }
  stobjfixed(fix);
}

void Room::runRule(const UseRule& r, Use& u) {
  switch (r.part) {
    case ItemPart::Consume:
      removeItem(u.item);
      u.consumed = true;
      break;
    case ItemPart::Partial:
      flags.set(r.partial);
      // With a family of two flags, the first use sets one and the item stays; the use that sets
      // the second removes it.
      if (flags.all(r.family)) {
        removeItem(u.item);
        u.consumed = true;
      } else {
        // Called directly only where the item stays, because removeItem already ends with
        // move_inv.
        move_inv();
      }
      break;
    case ItemPart::Keep:
      move_inv();
      break;
    case ItemPart::Count:
      // Spends a piece that addfun1 counted. From 2 the text becomes "1" and the icon stays; from
      // 1 the count reaches 0 and the item leaves.
      --gcout;
      if (auto* t = icon(u.item) ? dynamic_cast<stage::Container*>(icon(u.item)) : nullptr)
        if (auto* txt = t->childAs<stage::TextField>("txt1")) txt->setText(std::to_string(gcout));
      if (gcout <= 0) {
        removeItem(u.item);
        u.consumed = true;
      } else {
        move_inv();
      }
      break;
  }
  fix = true;
  // Set before the effect runs, so the effect can rely on both the use flag and fix.
  flags.set("use", u.spot);
  if (r.effect) r.effect(*this, u);
}

void Room::stobjfixed(bool) {
  // The argument is ignored: matched or not, every attempt with an item ends with nothing
  // selected, and the player must tap an icon again.
  clearGlows();
  setDummy(nullptr);
}

bool Room::freefun(int n) {
  auto it = std::find_if(cfg_.releases.begin(), cfg_.releases.end(),
                         [n](const ReleaseRow& r) { return r.n == n; });
  // An unknown number, an unset gate or a latch already set all return false with nothing changed,
  // so callers may retry freely.
  if (it == cfg_.releases.end() || !flags.get(it->gate) || flags.get(it->latch)) return false;
  flags.set(it->latch);
  removeItem(it->item);
  fix = true;
  return true;
}

// ---- Level end -----------------------------------------------------------------------------

void Room::finishLevel() {
  if (auto* sh = shell()) {
    // The options button belongs to the level on show: a late end leaves another level's alone.
    if (sh->hostsLevel(cfg_.level)) sh->hideOptions();
    sh->scoreFunc(cfg_.level);
    sh->incFunc();
  }
  // Scheduled even when no shell holds the room; endfnn checks again when the delay is over, since
  // the shell may have moved on meanwhile.
  step(cfg_.endDelay, [](Room& r) { r.endfnn(); });
}

void Room::endfnn() {
  // The shell's current room runs tweeningFunc; a room the shell has replaced runs nothing.
  if (shell()) tweeningFunc();
}

void Room::tweeningFunc() {
  // Only while the level host still shows this level: a late end never takes the player away
  // from another page or another level.
  if (auto* sh = shell(); sh && sh->hostsLevel(cfg_.level)) sh->showEscapePage();
}

// ---- Play-script fields --------------------------------------------------------------------

std::optional<stage::Value> Room::field(std::string_view name) const {
  auto num_ = [](double v) { return std::optional<stage::Value>(v); };
  auto flag_ = [](bool v) { return std::optional<stage::Value>(v); };
  if (name == "view") return std::optional<stage::Value>(currentLabel());
  // Reports the selected icon's item number, or 0 when nothing is selected.
  if (name == "dummy") return num_(dummy() ? dummy()->props().getInt("id") : 0);
  if (name == "num") return num_(num);
  if (name == "gcout") return num_(gcout);
  if (name == "scount1") return num_(scount1);
  if (name == "scount2") return num_(scount2);
  if (name == "scount3") return num_(scount3);
  if (name == "backarray") return num_(static_cast<double>(backarray.size()));
  if (name == "gamestart") return flag_(gamestart);
  if (name == "fix") return flag_(fix);
  if (name == "panelvar1") return flag_(panelvar1);
  if (name == "gvarr") return flag_(gvarr);
  if (name == "inVar1") return flag_(inVar1);
  if (name == "inVar2") return flag_(inVar2);
  if (name == "inVar3") return flag_(inVar3);
  // Names that match no field above are tried as flags. A well-formed flag name yields a boolean;
  // anything else yields nullopt.
  if (splitFlagName(name)) return flag_(flags.get(name));
  return std::nullopt;
}

}  // namespace engine
