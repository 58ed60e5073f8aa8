/*
 * Lets a clip script its frames, step on by timer and act on its room. A subclass's frames()
 * registers scripts through frame(), and those scripts call the other helpers when they run. The
 * room is looked up at each use, so without one its helpers do nothing and flag() reads false.
 */
#include "levels/level4/object_clip.h"

#include "engine/flags.h"

namespace levels::l4 {

void ObjectClip::created() {
  // Registered before frames(), so a clip that names no frame 1, such as jkhjk_237, still stops
  // there.
  frame(1, [] {});
  frames();
}

void ObjectClip::frame(int f, std::function<void()> fn) {
  script(f, [this, fn = std::move(fn)] {
    stop();
    fn();
  });
}

void ObjectClip::stepTo(stage::Ms ms, int to) {
  step(ms, [to](engine::RoomClip& c) { c.gotoAndStop(to); });
}

void ObjectClip::steps(int from, int to, stage::Ms ms) {
  for (int f = from; f <= to; ++f) frame(f, [this, f, ms] { stepTo(ms, f + 1); });
}

void ObjectClip::blockedRun(int from, int to, stage::Ms ms) {
  frame(from, [this, from, ms] {
    blocker(true);
    stepTo(ms, from + 1);
  });
  // For blockedRun(3, 8, 400) this covers frames 4 to 7, the last stepping to 8. Frame 8 is left
  // to the caller, whose script must hide the blocker.
  steps(from + 1, to - 1, ms);
}

void ObjectClip::spotFrame(std::string_view spotName, std::string_view usedFlag) {
  // Copies the names, since the script runs after this call has returned and the views may have
  // expired.
  frame(1, [this, s = std::string(spotName), f = std::string(usedFlag)] {
    spot(s);
    if (flag(f)) gotoAndStop(2);
  });
}

void ObjectClip::later(stage::Ms ms, std::function<void(engine::Room&)> fn) {
  step(ms, [fn = std::move(fn)](engine::RoomClip& c) {
    if (auto* r = c.room()) fn(*r);
  });
}

void ObjectClip::blocker(bool shown) {
  if (auto* r = room()) stage::show(r->child("stop_mc"), shown);
}

void ObjectClip::offer(std::string_view name) {
  if (auto* r = room()) r->wirePickup(find(name));
}

void ObjectClip::hideIfTaken(std::string_view name) {
  auto* o = find(name);
  // The number comes from the object's own name: "thing20" gives 20, so flag "th20". It is set
  // only when o was found, which is why o is not tested again below.
  auto n = o ? engine::numberAfter(o->name(), "thing") : std::nullopt;
  if (n && flag("th" + std::to_string(*n))) o->setVisible(false);
}

void ObjectClip::spot(std::string_view path) {
  if (auto* r = room()) r->wireSpot(find(path));
}

void ObjectClip::setFlag(std::string_view name) {
  if (auto* r = room()) r->setFlag(name);
}

bool ObjectClip::flag(std::string_view name) {
  auto* r = room();
  return r && r->flag(name);
}

void ObjectClip::showView(std::string_view label) {
  if (auto* r = room()) r->showView(label);
}

void ObjectClip::iconFrame(int item, int f) {
  auto* r = room();
  if (auto* ic = r ? dynamic_cast<stage::Clip*>(r->icon(item)) : nullptr) ic->gotoAndStop(f);
}

void ObjectClip::sendTo(std::string_view path, int f) {
  if (auto* c = findAs<stage::Clip>(path)) c->gotoAndStop(f);
}

}  // namespace levels::l4
