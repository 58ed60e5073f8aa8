// Level 2's engine: the view protocol, the start-up of the two walls, navigation, pick-ups,
// the removal requests, the room's own pause, home, walkthrough and mute buttons, and the end.
#include "levels/level2/room.h"

#include "device/services.h"
#include "engine/toolkit/flags.h"
#include "engine/toolkit/object_clip.h"
#include "engine/toolkit/strip_pages.h"
#include "levels/level2/views.h"
#include "shell/settings.h"
#include "stage/runtime.h"

namespace levels {

namespace l2 {

// addfun reads the same "refid" property from a stored token, so renaming it here means renaming
// it there too.
engine::StripConfig strip() {
  return engine::threePageStrip({.strip = "inventory", .slot = "pos", .icon = "obj", .refid = "refid"}, kItems);
}

// The numbers left out (1, 7, 8, 11, 13, 14) are those of the panel table. select sets hN itself
// for a plain item and returns before it looks for a panel, so a panel item listed here would
// never open. objvarfunc clears only plain items, so a panel item's hN stays set.
bool plainItem(int n) {
  switch (n) {
    case 2: case 3: case 4: case 5: case 6: case 9: case 10: case 12: case 15: case 16: case 17:
      return true;
    default:
      return false;
  }
}

// Request 4, for example, gives item 7, and so does request 17: the item can leave when its panel
// closes or when the wheel is solved. The chart (11) is in no entry. Any k outside 1 to 17 gives
// 0, which moveinventory takes as nothing to remove.
int itemOfRequest(int k) {
  // mi1 .. mi17: the item each request takes out (0: the request is never set).
  static constexpr std::array<int, 18> items{0, 4, 1, 6, 7, 8, 9, 10, 2, 13, 14, 5, 16, 12, 15, 17, 3, 7};
  return k >= 1 && k <= 17 ? items[static_cast<std::size_t>(k)] : 0;
}

}  // namespace l2

namespace {

constexpr stage::Ms kEndDelay = 400;
constexpr stage::Ms kYesDelay = 300;
constexpr stage::Point kHomeUp{372, 265};

void setMute(engine::RoomBase& r, int f) { engine::sendTo(&r, "mute_mc.mute", f); }

// A missing clip counts as frame 1, so yes_fun still stops the sounds then.
int muteFrame(const engine::RoomBase& r) {
  auto* c = engine::clipAt(&r, "mute_mc.mute");
  return c ? c->currentFrame() : 1;
}

void stopSounds() {
  if (auto& a = device::services().audio) a->stopAll();
}

}  // namespace

level2::level2() : RoomBase(2, engine::AfterLeave::RoomOnly), inventory(*this, l2::strip()) {}

// Every frame gets the same script; enterView tells the views apart by label, so a new view needs
// no hook here.
void level2::created() {
  for (int f = 1; f <= totalFrames(); ++f) script(f, [this] { enterView(); });
}

// Without a shell the answer is false, so pick-ups are refused and delayed steps that ask here do
// nothing.
bool level2::onScreen() const {
  auto* sh = shell();
  return sh && sh->hostsLevel(level());
}

// ---- Views ---------------------------------------------------------------------------------

void level2::enterView() {
  // Halts the timeline on this view before anything else; `hold` then keeps the room alive until
  // the method returns, whatever the calls below release.
  stop();
  auto hold = shared_from_this();
  const std::string label = currentLabel();
  if (label == "pg1") {
    stage::hide(child("stop_action_mc"));
    stage::show(child("time_mc"));
    stage::show(child("time_txt"));
    initfunction1();
    wireWall(1);
  } else if (label == "pg2") {
    initfunction2();
    wireWall(2);
  } else if (l2::wallOf(label) != 0) {
    // Back leads to the close-up's wall, however the close-up was reached.
    if (auto* b = child("back_btn")) {
      b->setVisible(true);
      // The label is read at the tap, not captured at the wiring, so the button leads to the wall
      // of the view shown at that moment.
      wireTap(b, [this] { toWall(l2::wallOf(currentLabel())); });
    }
  }
  // Runs for every label, the end frames included, and after the wall's start-up and wiring.
  l2::enterRows(*this, label);
}

// The hotspots and the options button are handled on every entry to "pg1"; everything after the
// `gamestart` check happens once in the room's life.
void level2::initfunction1() {
  for (int n = 1; n <= 6; ++n)
    if (auto* h = child("hit", n)) {
      h->buttonMode = true;
      h->on<&level2::startfun>(stage::Ev::PointerDown, *this);
    }
  if (auto* sh = shell()) sh->showOphide(false);
  if (gamestart) return;
  for (const char* c : {"panel_mc", "name_mc", "invent_mc", "pause_bg_mc"}) stage::hide(child(c));
  gamestart = true;
  if (auto* sh = shell()) sh->startClock(level());
  // "ini" is shared with initfunction2, so whichever wall comes first sets the strip up. A second
  // setUp would empty the slots; the other branch therefore only shows the covers and dims the
  // arrows.
  if (!flag("ini")) {
    inventory.setUp();  // covers shown, arrows at 0.58, slot places recorded, slots empty
    setFlag("ini");
  } else {
    stage::show(child("nhit"));
    stage::show(child("phit"));
    for (const char* a : {"next_inv", "prev_inv"}) engine::setAlphaAt(this, a, 0.58);
  }
  for (int n = 1; n <= l2::kItems; ++n)
    if (auto* ic = icon(n)) {
      ic->buttonMode = true;
      ic->on<&level2::select>(stage::Ev::PointerDown, *this);
    }
}

// Has no `gamestart` check, so all of it except the strip's set-up runs on each entry to "pg2".
void level2::initfunction2() {
  stage::hide(child("name_mc"));
  stage::hide(child("pause_bg_mc"));
  for (int n = 1; n <= 7; ++n)
    if (auto* h = child("hit", n)) {
      h->buttonMode = true;
      h->on<&level2::startfun>(stage::Ev::PointerDown, *this);
    }
  if (!flag("ini")) {
    inventory.setUp();
    setFlag("ini");
  }
  for (int n = 1; n <= l2::kItems; ++n)
    if (auto* ic = icon(n)) ic->on<&level2::select>(stage::Ev::PointerDown, *this);
}

// `wall` is the wall being shown, so its button leads to the other one.
void level2::wireWall(int wall) {
  if (wall == 1)
    wireTap(child("backbutton"), [this] { toWall(2); });
  else
    wireTap(child("pre_btn"), [this] { toWall(1); });
  if (auto* n = child("next_inv")) n->on<&level2::movenext_inv>(stage::Ev::PointerDown, *this);
  if (auto* p = child("prev_inv")) p->on<&level2::moveprev_inv>(stage::Ev::PointerDown, *this);
  wireTap(child("pause_mc"), [this] { pause_bg(); });
  wireTap(child("home_mc"), [this] { hom_fun(); });
  wireTap(child("walk_mc"), [this] { walk_fun(); });
  wireTap(child("mute_mc"), [] {});  // the mute button does nothing
}

void level2::startfun(stage::Event& e) {
  if (!e.currentTarget) return;
  auto hold = shared_from_this();
  // Looked up before showView, because the current label is half of the key. A row whose `unless`
  // flag is set no longer opens.
  const l2::Opener* o = l2::opener(currentLabel(), e.currentTarget->name());
  if (!o || (!o->unless.empty() && flag(o->unless))) return;
  showView(o->opens);
  if (o->second.empty()) return;
  // The second-level spot is sought only after showView, in the view just opened. It shares this
  // handler, and its own tap is looked up under the new label.
  if (auto* s = child(o->second)) {
    s->buttonMode = true;
    s->on<&level2::startfun>(stage::Ev::PointerDown, *this);
  }
}

void level2::toWall(int wall) {
  if (wall != 1 && wall != 2) return;
  auto hold = shared_from_this();
  // Clearing the plain hN flags means a plain item must be selected again before it can be used on
  // the next view. dummyObj keeps its number, so the next select can still reset that icon.
  if (dummyObj != 0) {
    objvarfunc();
    if (auto* ic = icon(dummyObj)) {
      ic->setAlpha(1);
      ic->filters = {l2::glowvar};
    }
  }
  showView(wall == 1 ? "pg1" : "pg2");
}

void level2::finaltxtfun() {
  if (onScreen()) showView("s16");
}

// ---- Pick-ups and removals -----------------------------------------------------------------

void level2::wirePickup(stage::DisplayObject* pick) {
  // addfun parses the same "object" prefix and tests the same nN flags, so these names must change
  // together.
  engine::wireNumberedPickup<&level2::addfun>(*this, pick, "object", "n");
}

void level2::addfun(stage::Event& e) {
  auto* pick = e.currentTarget;
  auto n = pick ? engine::numberAfter(pick->name(), "object") : std::nullopt;
  // Refuses names without a valid number, the chart (it has no slot), items already picked and
  // taps while another level is shown.
  if (!n || *n < 1 || *n > l2::kItems || *n == l2::kChart || flags.get("n", *n) || !onScreen()) return;
  // A full strip refuses the item: the pick-up stays where it is.
  if (inventory.heldCount() >= inventory.config().capacity) return;
  auto hold = shared_from_this();
  pick->setVisible(false);
  flags.set("n", *n);
  // The symbol name is built from the item number: item 8 asks for "inobj8", which the class table
  // registers.
  stage::ObjPtr token = stage::rt().create("inobj" + std::to_string(*n));
  stage::DisplayObject* t = token ? addChild(token) : nullptr;
  if (!t) return;
  if (!inventory.store(t, *n)) return;
  space = t->props().getInt("refid");
  t->setX(-300);
  if (auto* ic = icon(*n)) ic->props().set("pressed", 0);
  inventory.move_inv();
}

void level2::moveinventory() {
  auto hold = shared_from_this();
  // The flag is cleared even when the strip does not hold the item, so an old request cannot take
  // out an item picked up later. Request 4 takes out item 7 if held, then clears mi4.
  auto serve = [this](int k) {
    const int item = l2::itemOfRequest(k);
    if (item != 0 && inventory.holds(item)) inventory.remove(item);
    setFlag("mi" + std::to_string(k), false);
  };
  for (int k = 1; k <= 15; ++k)
    if (flags.get("mi", k)) serve(k);
  // Either flag alone stays pending. The wheel sets both before its single call here, so items 3
  // and 7 leave together.
  if (flags.get("mi", 16) && flags.get("mi", 17)) {
    serve(16);
    serve(17);
  }
}

// ---- Own panels ------------------------------------------------------------------------------

void level2::pause_bg() {
  auto* bg = child("pause_bg_mc");
  if (!bg) return;
  // Setting the mute frame and stopping the sounds happen only when the panel was hidden, not on a
  // repeated tap.
  if (!bg->visible()) {
    bg->setVisible(true);
    setMute(*this, 2);
    stopSounds();
  } else {
    bg->setVisible(false);
  }
  bg->setVisible(true);
  wireTap(find("pause_bg_mc.play_mc"), [this] { resumeFunc(); });
}

void level2::resumeFunc() { stage::hide(child("pause_bg_mc")); }

void level2::hom_fun() {
  for (const char* c : {"panel_mc", "homeup_mc", "invent_mc"}) stage::show(child(c));
  if (auto* h = child("homeup_mc")) h->setPos(kHomeUp.x, kHomeUp.y);
  wireTap(find("homeup_mc.yes_btn"), [this] { yes_fun(); }, stage::Ev::Click);
  wireTap(find("homeup_mc.no_btn"), [this] { no_fun(); }, stage::Ev::Click);
}

void level2::yes_fun() {
  if (muteFrame(*this) == 1) stopSounds();
  stage::hide(child("homeup_mc"));
  // The level may change during the 300 ms, so onScreen is asked when the step runs. The cast
  // holds because a level2 schedules it on itself.
  later(kYesDelay, [](engine::RoomBase& r) {
    if (static_cast<level2&>(r).onScreen()) r.gotoAndStop("endpage");
  });
}

void level2::no_fun() {
  for (const char* c : {"panel_mc", "invent_mc", "homeup_mc"}) stage::hide(child(c));
}

void level2::walk_fun() {
  const std::string_view url = shell::settings::walkthrough[1];
  // Does nothing without a browser service or with an empty address.
  if (auto& b = device::services().browser; b && !url.empty()) b->open(std::string(url));
}

// ---- Probes --------------------------------------------------------------------------------

std::optional<stage::Value> level2::field(std::string_view name) const {
  auto num = [](double v) { return std::optional<stage::Value>(v); };
  auto yes = [](bool v) { return std::optional<stage::Value>(v); };
  if (name == "view") return std::optional<stage::Value>(currentLabel());
  if (name == "dummyObjMc") return num(dummyObj);
  if (name == "space") return num(space);
  if (name == "wheelcount") return num(wheelcount);
  if (name == "scount1") return num(inventory.scount1);
  if (name == "panel") return yes(panel);
  if (name == "gamestart") return yes(gamestart);
  // Names count from 1 and the array from 0: "inVar1" reads latch[0]. A number out of range falls
  // through to the flag test.
  if (auto n = engine::numberAfter(name, "inVar"); n && *n >= 1 && *n <= static_cast<int>(inventory.latch.size()))
    return yes(inventory.latch[static_cast<std::size_t>(*n - 1)]);
  // Comes last so the fixed names above win; a name that is not a flag name either gives nullopt.
  if (engine::splitFlagName(name)) return yes(flags.get(name));
  return std::nullopt;
}

}  // namespace levels
