// Level 1's constants and tables (the view table, the strip, the panels) and its engine: the
// view protocol, the start, navigation, pick-ups, selection, panels and the use handler.
#include "levels/level1/room.h"

#include <algorithm>

#include "engine/toolkit/flags.h"
#include "engine/toolkit/object_clip.h"
#include "engine/toolkit/strip_pages.h"

namespace levels {

namespace l1 {

engine::StripConfig strip() {
  // No glows: the selection is marked by alpha alone.
  return engine::threePageStrip({.strip = "inventory", .slot = "block", .icon = "obj", .refid = "blockid"},
                                kItems);
}

// The rows chain: item 5 opens panel 3, whose pick-up is item 20, and item 20 opens panel 4, whose
// pick-up is item 21.
const std::array<PanelRow, 4> panels{{
    // panel, item, follow-up, content, the content's frames its icon takes on close
    {1, 8, 13, "panel1.roll", {1, 2}},
    {2, 9, 14, "panel2.book", {1}},
    {3, 5, 20, "panel3.box_mc", {1, 2, 3}},
    {4, 20, 21, "panel4.crown_mc", {1, 2, 3, 5}},  // frame 4 is mid-run: the icon keeps its frame
}};

}  // namespace l1

namespace {

constexpr const char* kRoomView = "bg1";
constexpr const char* kEndView = "endpage";
constexpr stage::Ms kEndDelay = 400;
// Where an open panel stands, and where a closed one waits.
constexpr stage::Point kPanelOpen{613, 369}, kPanelAway{599.45, 1200};
// The pick-ups that take an earlier item away: picking `taken` removes `item`, once (latch).
struct Removal {
  int taken, item;
  const char* latch;
};
// The pairs repeat the follow-up and item of panels 2, 3 and 4. Panel 1 has no row here, since its
// item 8 leaves the strip through use 6.
constexpr Removal kRemovals[] = {{14, 9, "e1"}, {20, 5, "e2"}, {21, 20, "e3"}};

}  // namespace

// The index is the hotspot's number, so hit7 leads to "page7". The table's size also bounds the
// loops and checks over hotspots.
const std::vector<std::string> level1::zoom{"",       "page1", "page2",  "page3", "page4",
                                            "page5",  "page6", "page7",  "page8", "page9",
                                            "page10", "page11", "page12"};

level1::level1()
    : RoomBase(1, engine::AfterLeave::Acts),
      inventory(*this, l1::strip()),
      views_(l1::views()),
      uses_(l1::uses()) {
  // Uses 13 and 14 (inside panels) are tested last, after the others.
  std::stable_partition(uses_.begin(), uses_.end(), [](const l1::UseRow& u) { return !u.withPanel; });
}

// Every frame gets the same script; enterView tells the views apart by label and ignores the frame
// number.
void level1::created() {
  for (int f = 1; f <= totalFrames(); ++f) script(f, [this, f] { enterView(f); });
}

// ---- Views ---------------------------------------------------------------------------------

void level1::enterView(int) {
  stop();
  // Keeps the room alive to the end of this function, even if an effect run below lets go of it.
  auto hold = shared_from_this();
  const std::string label = currentLabel();
  if (label == kEndView) {
    finishLevel(kEndDelay);
    return;
  }
  if (label == kRoomView) {
    initfun();
    changeframe(label);
    if (auto* n = child("next_inv")) n->on<&level1::movenext_inv>(stage::Ev::PointerDown, *this);
    if (auto* p = child("prev_inv")) p->on<&level1::moveprev_inv>(stage::Ev::PointerDown, *this);
    if (auto* b = child("back_btn")) {
      b->buttonMode = true;
      b->on<&level1::backfun>(stage::Ev::PointerDown, *this);
    }
    setHotspots(true);
  } else {
    changeframe(label);
    // Each entry to a close-up puts the room view on the stack, so the back button there returns
    // to "bg1".
    backarray.push(kRoomView);
  }
  for (auto& row : views_)
    if (row.label == label) engine::enterRows(*this, row);
}

void level1::changeframe(std::string_view label) { backButton(label != kRoomView); }

void level1::setHotspots(bool on) {
  for (int n = 1; n < static_cast<int>(zoom.size()); ++n) {
    auto* h = child("hit", n);
    if (!h) continue;
    if (auto* c = dynamic_cast<stage::Container*>(h)) c->mouseChildren = false;
    h->buttonMode = on;
    if (on)
      h->on<&level1::hitfun>(stage::Ev::PointerDown, *this);
    else
      h->off<&level1::hitfun>(stage::Ev::PointerDown, *this);
  }
}

void level1::hitfun(stage::Event& e) {
  if (!e.currentTarget) return;
  auto n = engine::numberAfter(e.currentTarget->name(), "hit");
  if (n && *n >= 1 && *n < static_cast<int>(zoom.size())) showView(zoom[static_cast<std::size_t>(*n)]);
}

// With nothing on the stack, pop gives no label and the view stays as it is.
void level1::backfun(stage::Event&) {
  if (auto label = backarray.pop()) showView(*label);
}

// ---- Start ---------------------------------------------------------------------------------

void level1::initfun() {
  if (auto* sh = shell()) sh->showOphide(false);
  // The room view calls this on each entry. Without the guard, coming back from a close-up would
  // empty the slots and start the clock again.
  if (begin) return;
  dummy = 0;
  begin = true;
  for (const char* c : {"hom_panel_mc", "panel_stop_mc", "stop_action_mc"}) stage::hide(child(c));
  inventory.setUp();  // covers shown, arrows at 0.58, slot places recorded, slots empty
  if (auto* sh = shell()) sh->startClock(level());
  for (int n = 1; n <= l1::kItems; ++n)
    if (auto* ic = icon(n)) {
      ic->buttonMode = true;
      ic->tabEnabled = false;
      ic->on<&level1::addobj>(stage::Ev::PointerDown, *this);
    }
}

// ---- Pick-ups ------------------------------------------------------------------------------

void level1::wirePickup(stage::DisplayObject* pick) {
  // The "object" prefix and the "n" flags have to agree with addinv, which reads the item number
  // from the name of the tapped clip.
  engine::wireNumberedPickup<&level1::addinv>(*this, pick, "object", "n");
}

void level1::addinv(stage::Event& e) {
  auto* pick = e.currentTarget;
  auto n = pick ? engine::numberAfter(pick->name(), "object") : std::nullopt;
  if (!n || *n < 1 || *n > l1::kItems || flags.get("n", *n)) return;
  // A full strip refuses the item: the pick-up stays where it is.
  if (inventory.heldCount() >= inventory.config().capacity) return;
  auto hold = shared_from_this();
  pick->setVisible(false);
  // This must precede the loop, which looks for the flag of the item just taken. Picking 14 sets
  // n14, takes item 9 out and sets e1; later pick-ups find e1 set and leave that row alone.
  flags.set("n", *n);
  for (const Removal& r : kRemovals)
    if (flags.get("n", r.taken) && !flag(r.latch)) {
      removeItem(r.item);
      setFlag(r.latch);
    }
  // A pass closes gaps by one slot only, so one runs before the new icon is seated and another
  // after it.
  move_inv();
  // The icon itself is seated: no token is made.
  inventory.store(icon(*n), *n);
  stage::hide(child("stop_action_mc"));
  move_inv();
}

// ---- Selection and panels ------------------------------------------------------------------

void level1::addobj(stage::Event& e) {
  auto* ic = e.currentTarget;
  auto n = ic ? engine::numberAfter(ic->name(), "obj") : std::nullopt;
  if (!n || *n < 1 || *n > l1::kItems) return;
  // Just one icon may look selected, so the earlier one regains full alpha first. Tapping the
  // selected item again leaves it selected.
  if (dummy != 0)
    if (auto* was = icon(dummy)) was->setAlpha(1);
  ic->setAlpha(0.4);
  dummy = *n;
  // The hi flags are numbered by use, not by item: selecting item 13 sets hi8 and clears the
  // others. Items 5, 8, 9 and 20 have no use of their own, so they clear all of them and only open
  // panels.
  for (auto& u : uses_) flags.set("hi", u.use, u.item == *n);
  for (const l1::PanelRow& p : l1::panels) {
    // While a panel is open, tapping another panel's item selects it but opens nothing.
    if (p.item != *n || pc) continue;
    pc = true;
    ic->setVisible(false);
    // hitfunction takes this clip's visibility as the sign that a panel is open, so it has to be
    // shown and hidden together with the panel.
    stage::show(child("panel_stop_mc"));
    if (auto* panel = child("panel", p.panel)) panel->setPos(kPanelOpen.x, kPanelOpen.y);
    if (auto* sh = shell()) sh->showOphide(true);
  }
}

void level1::closePanel(int k) {
  auto row = std::find_if(l1::panels.begin(), l1::panels.end(),
                          [k](const l1::PanelRow& p) { return p.panel == k; });
  if (row == l1::panels.end()) return;
  pc = false;
  auto* ic = icon(row->item);
  // The icon hidden on opening returns only while the follow-up is untaken: closing panel 3 brings
  // item 5 back until item 20 has been picked up.
  if (ic && !flags.get("n", row->followUp)) {
    ic->setVisible(true);
    ic->setScaleX(1);
    ic->setScaleY(1);
    ic->setAlpha(1);
  }
  if (auto* content = findAs<stage::Clip>(row->content)) {
    // With the box on frame 2, item 5's icon takes frame 2. A frame outside the row's list leaves
    // the icon unchanged.
    int f = content->currentFrame();
    if (std::find(row->iconFrames.begin(), row->iconFrames.end(), f) != row->iconFrames.end())
      engine::iconFrame(*this, row->item, f);
  }
  if (auto* panel = child("panel", k)) panel->setPos(kPanelAway.x, kPanelAway.y);
  stage::hide(child("panel_stop_mc"));
  if (auto* sh = shell()) sh->showOphide(false);
}

// ---- Uses ----------------------------------------------------------------------------------

void level1::wireSpot(stage::DisplayObject* spot) {
  if (!spot) return;
  spot->buttonMode = true;
  spot->on<&level1::hitfunction>(stage::Ev::PointerDown, *this);
}

void level1::unwireSpot(stage::DisplayObject* spot) {
  if (spot) spot->off<&level1::hitfunction>(stage::Ev::PointerDown, *this);
}

// Any k other than 1 or 2 gives count3, so callers test for 0, which means no counter, beforehand.
int& level1::counter(int k) { return k == 1 ? count1 : k == 2 ? count2 : count3; }

// An empty view, target or gate accepts anything. Use 8 needs item 13 selected, "page12" showing
// and a4 set, but takes any wired target.
bool level1::matches(const l1::UseRow& u, std::string_view target) const {
  return flags.get("hi", u.use) && (u.view.empty() || u.view == currentLabel()) &&
         (u.target.empty() || u.target == target) && (u.gate.empty() || flag(u.gate));
}

void level1::hitfunction(stage::Event& e) {
  if (!e.currentTarget) return;
  auto hold = shared_from_this();
  const std::string target = e.currentTarget->name();
  if (dummy == 0) {
    // The hungry parrot squawks, and every squawk asks for an advert.
    if (currentLabel() == "page1" && target == "parrot_mc" && count1 != 3) {
      engine::sendTo(this, "parrot_mc", 2);
      requestAd();
    }
    return;
  }
  // Read once before the loop, so effects that run later cannot change which rows are tested.
  const bool panelOpen = [&] {
    auto* s = child("panel_stop_mc");
    return s && s->visible();
  }();
  for (const l1::UseRow& u : uses_) {
    if ((panelOpen && !u.withPanel) || !matches(u, target)) continue;
    flags.set("h", u.use);
    // The count grows before the effects, and `third` runs after `then`. With the third jewel
    // count3 goes from 2 to 3, the jewel is set in place and the strip packed, and only then do
    // the advert and the opening of the box follow.
    if (u.counter > 0) ++counter(u.counter);
    engine::run(*this, u.then);
    if (u.counter > 0 && counter(u.counter) == 3) engine::run(*this, u.third);
    // Clears the selection. The hi flags stay set, but with dummy at 0 the next tap returns early
    // and cannot match them again.
    fixed(true);
    return;  // each item is expected by one use only
  }
  // No use matched: the item stays selected.
}

// ---- The end -------------------------------------------------------------------------------

void level1::finalfun() { showView(kEndView); }

// Without a shell the answer is false.
bool level1::onScreen() const {
  auto* sh = shell();
  return sh && sh->hostsLevel(level());
}

// Looks up state by name. The room's own names come before the flags, so "s1" reads the strip's
// counter and not a flag; "inVar1" reads latch[0], and an unknown name gives nullopt.
std::optional<stage::Value> level1::field(std::string_view name) const {
  auto num = [](double v) { return std::optional<stage::Value>(v); };
  auto yes = [](bool v) { return std::optional<stage::Value>(v); };
  if (name == "view") return std::optional<stage::Value>(currentLabel());
  if (name == "dummy") return num(dummy);
  if (name == "count1") return num(count1);
  if (name == "count2") return num(count2);
  if (name == "count3") return num(count3);
  if (name == "s1") return num(inventory.scount1);
  if (name == "backarray") return num(static_cast<double>(backarray.size()));
  if (name == "begin") return yes(begin);
  if (name == "pc") return yes(pc);
  if (auto n = engine::numberAfter(name, "inVar"); n && *n >= 1 && *n <= static_cast<int>(inventory.latch.size()))
    return yes(inventory.latch[static_cast<std::size_t>(*n - 1)]);
  if (engine::splitFlagName(name)) return yes(flags.get(name));
  return std::nullopt;
}

}  // namespace levels
