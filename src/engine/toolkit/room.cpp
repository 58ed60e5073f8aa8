// Room creation, the common view protocol, navigation, the start, selection and inspection
// panels.
#include "engine/toolkit/room.h"

#include "stage/runtime.h"

namespace engine {

namespace {

// A missing target and a name without a number both give -1, so a caller needs one range test;
// hit3 with prefix hit gives 3.
int numberOf(const stage::Event& e, std::string_view prefix) {
  if (!e.currentTarget) return -1;
  return numberAfter(e.currentTarget->name(), prefix).value_or(-1);
}

}  // namespace

const stage::Glow Room::glow{0xFFFFFF, 1, 5, 5, 4, 4, false, false};
const stage::Glow Room::glow1{0xFFFFFF, 1, 7, 7, 5, 5, false, false};

// Initialisation follows declaration order: the base and inventory read the parameter before it is
// moved into cfg_, and panels_ reads cfg_ because it is declared after it. Reordering these fields
// would read a moved-from or unbuilt config.
Room::Room(RoomConfig cfg)
    : RoomBase(cfg.level, cfg.afterLeave),
      inventory(*this, cfg.strip),
      cfg_(std::move(cfg)),
      panels_(cfg_.panels, cfg_.panelMotion) {}

void Room::created() {
  for (int f = 1; f <= totalFrames(); ++f) script(f, [this, f] { enterView(f); });
}

stage::DisplayObject* Room::dummy() const { return dummy_.lock().get(); }

void Room::setDummy(stage::DisplayObject* icon) {
  // A weak reference, so a selection never keeps an icon alive and dummy() turns null once the
  // icon is gone.
  dummy_ = icon ? icon->weak_from_this() : std::weak_ptr<stage::DisplayObject>();
}

// ---- Views ---------------------------------------------------------------------------------

// Every view: stop, the back button, the back stack; the room view also starts the room and
// wires the back button, the arrows and the hotspots (a close-up may wire hotspots of its own);
// then the view's rows; the final view ends the level.
void Room::enterView(int) {
  stop();
  std::string label = currentLabel();
  const ViewRow* row = nullptr;
  // No break: with two rows of the same label the last one counts.
  for (auto& v : cfg_.views)
    if (v.label == label) row = &v;
  // Passing the room view's label is how a backHidden row gets the button hidden, since currentbg
  // shows it for every other label.
  currentbg(row && row->backHidden ? cfg_.roomView : label);
  if (label != cfg_.roomView && !(row && row->noBack))
    backarray.push(row && !row->back.empty() ? row->back : cfg_.backTarget);
  if (row && row->ownHotspots) setHotspots(true);
  if (label == cfg_.roomView) {
    // Queued at each entry of the room view; the gamestart guard in startGame keeps the one-time
    // part from running again.
    later(cfg_.startDelay, [](RoomBase& r) { static_cast<Room&>(r).startGame(); });
    if (auto* b = child("back_btn")) b->on<&Room::backfun>(stage::Ev::PointerDown, *this);
    if (auto* n = child(cfg_.strip.names.next)) n->on<&Room::movenext_inv>(stage::Ev::PointerDown, *this);
    if (auto* p = child(cfg_.strip.names.prev)) p->on<&Room::moveprev_inv>(stage::Ev::PointerDown, *this);
    setHotspots(true);
  }
  if (row) enterRows(*this, *row);
  if (!cfg_.finalView.empty() && label == cfg_.finalView) {
    backButton(false);
    finishLevel();
  }
}

bool Room::showView(std::string_view label) {
  auto f = frameOf(label);
  if (!f) return false;
  // Going to the frame already shown would run no frame script, so enterView is called directly to
  // run the rows again.
  if (*f != currentFrame()) return gotoAndStop(label);
  enterView(*f);
  return true;
}

void Room::currentbg(std::string_view label) { backButton(label != cfg_.roomView); }

void Room::setHotspots(bool on) {
  // Index 0 is a placeholder: a bg1array of size 4 covers hit1 to hit3.
  for (int n = 1; n < static_cast<int>(cfg_.bg1array.size()); ++n) {
    auto* h = child("hit", n);
    if (!h) continue;
    if (auto* c = stage::as<stage::Container>(h)) c->mouseChildren = false;
    h->buttonMode = on;
    if (on)
      h->on<&Room::hitfun>(stage::Ev::PointerDown, *this);
    else
      h->off<&Room::hitfun>(stage::Ev::PointerDown, *this);
  }
}

void Room::hitfun(stage::Event& e) {
  int n = numberOf(e, "hit");
  if (n < 1 || n >= static_cast<int>(cfg_.bg1array.size()) || cfg_.bg1array[n].empty()) return;
  showView(cfg_.bg1array[n]);
}

void Room::backfun(stage::Event&) {
  // Keeps the room alive to the end of the handler, should backStep or the view change drop the
  // last other reference.
  auto hold = shared_from_this();
  backStep();
  if (cfg_.backSetsAlpha)
    if (auto* b = child("back_btn")) b->setAlpha(1);
  if (auto label = backarray.pop()) showView(*label);
}

// ---- Start ---------------------------------------------------------------------------------

void Room::startGame() {
  const Generation& gen = cfg_.generation;
  stage::hide(child("panel_stop_mc"));
  if (gen.stopMcEveryStart) stage::hide(child("stop_mc"));
  if (auto* sh = shell()) sh->showOphide(false);
  // The steps above run at each entry of the room view; those below run once, so the clock start,
  // strip set-up and icon wiring are not repeated.
  if (gamestart) return;
  if (!gen.stopMcEveryStart) stage::hide(child("stop_mc"));
  if (auto* sh = shell()) sh->startClock(level());
  inventory.setUp();
  gamestart = true;
  setDummy(nullptr);
  for (int n = 1; n <= cfg_.strip.items; ++n) {
    auto* ic = icon(n);
    if (!ic) continue;
    ic->buttonMode = true;
    ic->tabEnabled = false;
    ic->on<&Room::selectfun>(stage::Ev::PointerDown, *this);
  }
}

// ---- Selection and panels ------------------------------------------------------------------

void Room::selectfun(stage::Event& e) {
  int n = numberOf(e, cfg_.strip.names.icon);
  if (n < 1) return;
  auto* ic = e.currentTarget;
  // Under unplacedIconIdle, an icon whose refid is below 1 ignores the tap and leaves the current
  // selection as it was.
  if (cfg_.generation.unplacedIconIdle && ic->props().getInt(cfg_.strip.names.refid) < 1) return;
  if (dummy()) {
    clearGlows();
    setDummy(nullptr);
  }
  clearGlows();
  ic->filters = {glow};
  if (auto* m = slot(ic->props().getInt(cfg_.strip.names.refid))) m->filters = {glow1};
  num = n;
  setDummy(ic);
  // hitobject reads the item number back from this property, so it must be set before the icon can
  // be used on a spot.
  ic->props().set(cfg_.strip.names.id, n);
  if (auto* p = panels_.ofItem(n); p && !panelvar1) openPanel(*p);
}

void Room::openPanel(const PanelRow& p) {
  if (auto* sh = shell()) sh->showOphide(true);
  stage::show(child("panel_stop_mc"));
  setDummy(nullptr);
  panelvar1 = true;
  if (!p.gate.empty()) flags.set(p.gate);
  stage::hide(icon(p.item));
  auto* panel = stage::as<stage::Container>(child("panel", p.panel));
  if (!panel) return;
  panels_.slideIn(panel);
  if (auto* close = panel->child("close", p.panel)) {
    close->buttonMode = cfg_.generation.closeHand;
    int n = p.panel;
    // The row's address is stable, as the vector in panels_ is not changed after construction, so
    // each opening uses the same key for this panel.
    close->on(stage::Ev::Click, stage::HandlerKey{this, &p}, weak_from_this(),
              [this, n](stage::Event&) {
                auto hold = shared_from_this();
                closefunc(n);
              });
  }
}

void Room::closefunc(int panelNo) {
  const PanelRow* p = panels_.row(panelNo);
  if (!p) return;
  if (auto* sh = shell()) sh->showOphide(false);
  panels_.slideOut(child("panel", panelNo));
  setDummy(nullptr);
  stage::hide(child("panel_stop_mc"));
  panelvar1 = false;
  // closing may set the latch, so it is called once per close. With result flags a and b, a close
  // with only a set gives the item back; the first with both set removes it.
  switch (panels_.closing(*p, flags)) {
    case OnClose::GiveBack:
      // The item comes back only while it still sits in its slot: a release during the open
      // panel has taken it for good.
      if (holds(p->item))
        if (auto* ic = icon(p->item)) {
          ic->setVisible(true);
          ic->filters.clear();
        }
      break;
    case OnClose::Consume: removeItem(p->item); break;
    case OnClose::Keep: break;
  }
  clearGlows();
}

// ---- The blocker and the level end -----------------------------------------------------------

void Room::blocker(bool shown) const {
  stage::show(child(cfg_.generation.animationBlocker), shown);
}

void Room::tweeningFunc() {
  // The clock stops even when the base call then shows no page because the shell hosts another
  // level.
  if (cfg_.generation.endStopsClock)
    if (auto* sh = shell()) sh->stopClock(level());
  RoomBase::tweeningFunc();
}

// ---- Play-script fields --------------------------------------------------------------------

std::optional<stage::Value> Room::field(std::string_view name) const {
  auto num_ = [](double v) { return std::optional<stage::Value>(v); };
  auto flag_ = [](bool v) { return std::optional<stage::Value>(v); };
  if (name == "view") return std::optional<stage::Value>(currentLabel());
  if (name == "dummy") return num_(dummy() ? dummy()->props().getInt(cfg_.strip.names.id) : 0);
  if (name == "num") return num_(num);
  if (name == "gcout") return num_(gcout);
  if (name == "scount1") return num_(inventory.scount1);
  if (name == "scount2") return num_(inventory.scount2);
  if (name == "scount3") return num_(inventory.scount3);
  if (name == "backarray") return num_(static_cast<double>(backarray.size()));
  if (name == "gamestart") return flag_(gamestart);
  if (name == "fix") return flag_(fix);
  if (name == "panelvar1") return flag_(panelvar1);
  if (name == "gvarr") return flag_(gvarr);
  // Names count from 1, the array from 0: inVar1 reads latch[0]. A number out of range falls
  // through to the flag test below.
  if (auto n = numberAfter(name, "inVar"); n && *n >= 1 && *n <= static_cast<int>(inventory.latch.size()))
    return flag_(inventory.latch[static_cast<std::size_t>(*n - 1)]);
  // Comes last, so the fixed names above win over flags; a name that fits neither gives nullopt,
  // not false.
  if (splitFlagName(name)) return flag_(flags.get(name));
  return std::nullopt;
}

}  // namespace engine
