/*
 * Registers the frame scripts, timed steps and tap handlers of a clip and passes its requests on
 * to the room. created() gives every frame a stop, adds the animation runs and lets frames() write
 * last. Each script goes through frame(), so the stop and the strip icon come before the clip's
 * own work. The room is looked up at each use, and a request is dropped when there is none.
 */
#include "engine/toolkit/object_clip.h"

#include "engine/toolkit/flags.h"

namespace engine {

namespace {
// The key of a clip's own tap handler on one of its children: one handler per child and event.
constexpr char kTapTag = 0;
}  // namespace

stage::Clip* clipAt(const stage::Container* from, std::string_view path) {
  return from ? stage::as<stage::Clip>(from->find(path)) : nullptr;
}

void sendTo(const stage::Container* from, std::string_view path, int f) {
  if (auto* c = clipAt(from, path)) c->gotoAndStop(f);
}

void setAlphaAt(const stage::Container* from, std::string_view path, double a) {
  if (auto* o = from ? from->find(path) : nullptr) o->setAlpha(a);
}

void iconFrame(const RoomBase& room, int n, int f) {
  if (auto* ic = stage::as<stage::Clip>(room.icon(n))) ic->gotoAndStop(f);
}

void ObjectClip::created() {
  for (int f = 1; f <= totalFrames(); ++f) frame(f);
  for (const Run& r : runs()) {
    frame(r.from, [this, r] {
      if (r.blocked) blocker(true);
      stepTo(r.ms, r.from + 1);
    });
    // A run from 2 to 5 starts on 2, steps on from 3 and 4, and leaves 5 to the clip. A run from 2
    // to 3 asks for frames 3 to 2 here, so none is added.
    steps(r.from + 1, r.to - 1, r.ms);
  }
  frames();
}

void ObjectClip::frame(int f, std::function<void()> fn) {
  script(f, [this, f, fn = std::move(fn)] {
    stop();
    // follows_ is read when the frame is entered, so iconFollows may be called before or after the
    // frame's script is registered.
    for (auto& [at, item] : follows_)
      if (at == f) iconFrame(item, f);
    if (fn) fn();
  });
}

void ObjectClip::iconFollows(int n, std::initializer_list<int> frames) {
  for (int f : frames) follows_.emplace_back(f, n);
}

void ObjectClip::stepTo(stage::Ms ms, int f) {
  step(ms, [f](RoomClip& c) {
    // Tested when the step fires, not when it is scheduled, as the clip may have left by then.
    if (screenChanges()) c.gotoAndStop(f);
  });
}

void ObjectClip::stepToView(stage::Ms ms, std::string label) {
  later(ms, [label = std::move(label)](RoomBase& r) {
    if (screenChanges()) r.showView(label);
  });
}

// No screenChanges test is made here, so work on the room still runs where a frame or view change
// would be held back. A function that shows a view has to test it itself, as stepToView does.
void ObjectClip::later(stage::Ms ms, std::function<void(RoomBase&)> fn) {
  step(ms, [fn = std::move(fn)](RoomClip& c) {
    if (auto* r = c.room()) fn(*r);
  });
}

void ObjectClip::steps(int from, int to, stage::Ms ms) {
  for (int f = from; f <= to; ++f) frame(f, [this, f, ms] { stepTo(ms, f + 1); });
}

void ObjectClip::spotFrame(std::string_view spotName, std::string_view usedFlag) {
  frame(1, [this, s = std::string(spotName), f = std::string(usedFlag)] {
    spot(s);
    if (flag(f)) gotoAndStop(2);
  });
}

bool ObjectClip::flag(std::string_view name) const {
  auto* r = room();
  return r && r->flag(name);
}

void ObjectClip::setFlag(std::string_view name) {
  if (auto* r = room()) r->setFlag(name);
}

void ObjectClip::offer(std::string_view pickup) {
  if (auto* r = room()) r->wirePickup(find(pickup));
}

void ObjectClip::hideIfTaken(std::string_view child) {
  auto* o = find(child);
  // The number comes from the found object's own name, so a dotted path works too: "box.thing7"
  // checks th7.
  auto n = o ? numberAfter(o->name(), "thing") : std::nullopt;
  if (n && flag("th" + std::to_string(*n))) o->setVisible(false);
}

void ObjectClip::spot(std::string_view path) {
  if (auto* r = room()) r->wireSpot(find(path));
}

void ObjectClip::blocker(bool shown) {
  if (auto* r = room()) r->blocker(shown);
}

void ObjectClip::backButton(bool shown) {
  if (auto* r = room()) r->backButton(shown);
}

void ObjectClip::showView(std::string_view label) {
  if (auto* r = room(); r && screenChanges()) r->showView(label);
}

void ObjectClip::ad() {
  if (auto* r = room()) r->requestAd();
}

void ObjectClip::effects(const Effects& e) {
  if (auto* r = room()) run(*r, e);
}

void ObjectClip::handOver(int n) {
  if (auto* r = room()) r->handOver(n);
}

void ObjectClip::iconFrame(int n, int f) {
  // The qualifier is needed, since the member of the same name hides the free function.
  if (auto* r = room()) engine::iconFrame(*r, n, f);
}

void ObjectClip::sendTo(std::string_view path, int f) { engine::sendTo(this, path, f); }

void ObjectClip::onTap(std::string_view child, std::function<void()> fn, stage::Ev ev, bool hand) {
  auto* t = find(child);
  if (!t) return;
  t->buttonMode = hand;
  t->on(ev, stage::HandlerKey{this, &kTapTag}, weak_from_this(),
        [this, fn = std::move(fn)](stage::Event&) {
          auto hold = shared_from_this();  // a handler may change the view and discard this
          fn();
        });
}

void ObjectClip::dropTap(std::string_view child, stage::Ev ev) {
  auto* t = find(child);
  if (!t) return;
  t->buttonMode = false;
  // The event must be the one given to onTap: the default pointer-down does not remove a click
  // handler.
  t->off(ev, stage::HandlerKey{this, &kTapTag});
}

void ObjectClip::tapToFrame(std::string_view child, int f, stage::Ev ev) {
  onTap(child, [this, f] { gotoAndStop(f); }, ev);
}

void ObjectClip::tapToView(std::string_view child, std::string label) {
  onTap(child, [this, label = std::move(label)] { showView(label); });
}

}  // namespace engine
