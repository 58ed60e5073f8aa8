/*
 * Gives level 3's clips checked access to their children and their room. The free functions look a
 * child up by path and act only if it is found, while the L3Clip methods ask for the room at each
 * call, so a clip without one skips the action. Frame scripts, timed steps and tap handlers are
 * the three ways in which a clip's code gets to run later.
 */
#include "levels/level3/clip_kit.h"

namespace levels::l3 {

namespace {
// The key of a clip's own tap handler on one of its children: one handler per child and event.
constexpr char kTapTag = 0;
}  // namespace

stage::Clip* clipAt(const stage::Container* from, std::string_view path) {
  return from ? dynamic_cast<stage::Clip*>(from->find(path)) : nullptr;
}

void toFrame(const stage::Container* from, std::string_view path, int f) {
  if (auto* c = clipAt(from, path)) c->gotoAndStop(f);
}

void setAlphaAt(const stage::Container* from, std::string_view path, double a) {
  if (auto* o = from ? from->find(path) : nullptr) o->setAlpha(a);
}

// The cast yields nullptr both for a missing icon and for one that is not a clip, so either case
// is skipped.
void iconToFrame(engine::Room& room, int n, int f) {
  if (auto* ic = dynamic_cast<stage::Clip*>(room.icon(n))) ic->gotoAndStop(f);
}

void lightBulb(const stage::Container* lamp, int k) {
  setAlphaAt(lamp, "bulp" + std::to_string(k), 1);
  setAlphaAt(lamp, "bu" + std::to_string(k), 0);
}

// Only lights bulbs: one whose flag is not set keeps the alphas it already has.
void showBulbs(const stage::Container* lamp, const engine::Room& room) {
  for (int k = 1; k <= kBulbs; ++k)
    if (room.flags.get("c", k)) lightBulb(lamp, k);
}

void requestAd(engine::Room& room) {
  if (auto* sh = room.shell()) sh->interAdFun();
}

void L3Clip::created() {
  // Every frame stops unless a script says more: no clip of the room plays on by itself.
  for (int f = 1; f <= totalFrames(); ++f) frame(f);
}

// The stop comes before fn, so a gotoAndStop inside fn has the last word on where the clip stands.
void L3Clip::frame(int f, std::function<void()> fn) {
  script(f, [this, fn = std::move(fn)] {
    stop();
    if (fn) fn();
  });
}

// Without a room the answer is false, the same as for a flag that is not set.
bool L3Clip::flag(std::string_view name) {
  auto* r = room();
  return r && r->flag(name);
}

void L3Clip::setFlag(std::string_view name) {
  if (auto* r = room()) r->setFlag(name);
}

void L3Clip::offer(std::string_view pickup) {
  if (auto* r = room()) r->wirePickup(find(pickup));
}

void L3Clip::spot(std::string_view name) {
  if (auto* r = room()) r->wireSpot(find(name));
}

void L3Clip::blocker(bool shown) {
  if (auto* r = room()) stage::show(r->child("stop_mc"), shown);
}

void L3Clip::backButton(bool shown) {
  if (auto* r = room()) stage::show(r->child("back_btn"), shown);
}

void L3Clip::view(std::string_view label) {
  if (auto* r = room()) r->showView(label);
}

void L3Clip::ad() {
  if (auto* r = room()) requestAd(*r);
}

void L3Clip::later(stage::Ms ms, int f) {
  step(ms, [f](engine::RoomClip& c) { c.gotoAndStop(f); });
}

// The label is taken as an owned string because the step runs after the caller's text may be gone.
void L3Clip::laterView(stage::Ms ms, std::string label) {
  step(ms, [label = std::move(label)](engine::RoomClip& c) {
    if (auto* r = c.room()) r->showView(label);
  });
}

void L3Clip::onTap(std::string_view child, std::function<void()> fn, stage::Ev ev, bool hand) {
  auto* t = find(child);
  if (!t) return;
  t->buttonMode = hand;
  // The key pairs this clip with the tag, so dropTap can remove exactly this handler; the weak
  // pointer keeps the child from owning the clip.
  t->on(ev, stage::HandlerKey{this, &kTapTag}, weak_from_this(),
        [this, fn = std::move(fn)](stage::Event&) {
          auto hold = shared_from_this();  // a handler may change the view and discard this
          fn();
        });
}

// Pass the same event that onTap was given: the handler is looked up by event and key, while the
// hand cursor is cleared in either case.
void L3Clip::dropTap(std::string_view child, stage::Ev ev) {
  auto* t = find(child);
  if (!t) return;
  t->buttonMode = false;
  t->off(ev, stage::HandlerKey{this, &kTapTag});
}

void L3Clip::tapToFrame(std::string_view child, int f, stage::Ev ev) {
  onTap(child, [this, f] { gotoAndStop(f); }, ev);
}

void L3Clip::tapToView(std::string_view child, std::string label) {
  onTap(child, [this, label = std::move(label)] { view(label); });
}

void L3Clip::handOver(int n) {
  if (auto* r = room()) r->handOver(n);
}

void L3Clip::iconFrame(int n, int f) {
  if (auto* r = room()) iconToFrame(*r, n, f);
}

}  // namespace levels::l3
