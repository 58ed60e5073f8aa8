/*
 * Runs a lock from creation to its effect: created() resets the dials and schedules startfun,
 * which arms them, and each tap then goes through click_fun. A winning tap sets solved_, which is
 * never cleared, and schedules the effect.
 */
#include "engine/dial_lock.h"

#include "stage/runtime.h"

namespace engine {

void DialLock::created() {
  stop();
  for (int k = 1; k <= dialCount(); ++k)
    if (auto* d = dial(k)) d->gotoAndStop(1);
  // The timer holds the lock weakly, so a lock destroyed before startDelay is not armed.
  std::weak_ptr<stage::DisplayObject> w = weak_from_this();
  stage::rt().sched().after(spec_.startDelay, [w] {
    if (auto self = w.lock()) static_cast<DialLock&>(*self).startfun();
  });
}

stage::Clip* DialLock::dial(int k) const {
  return dynamic_cast<stage::Clip*>(child(spec_.prefix, k));
}

void DialLock::startfun() {
  if (solved_) return;
  if (!spec_.solvedFlag.empty()) {
    Room* r = room();
    if (r && r->flag(spec_.solvedFlag)) return;
  }
  for (int k = 1; k <= dialCount(); ++k)
    if (auto* d = dial(k)) {
      d->buttonMode = true;
      d->on<&DialLock::click_fun>(stage::Ev::PointerDown, *this);
    }
}

bool DialLock::atAnswer() const {
  for (int k = 1; k <= dialCount(); ++k) {
    auto* d = dial(k);
    // A missing dial counts as wrong. Answers are 0-based, dials 1-based.
    if (!d || d->currentFrame() != spec_.answer[static_cast<std::size_t>(k - 1)]) return false;
  }
  return true;
}

void DialLock::disarm() {
  for (int k = 1; k <= dialCount(); ++k)
    if (auto* d = dial(k)) {
      d->buttonMode = false;
      d->off<&DialLock::click_fun>(stage::Ev::PointerDown, *this);
    }
}

void DialLock::click_fun(stage::Event& e) {
  if (solved_ || !e.currentTarget) return;
  auto k = numberAfter(e.currentTarget->name(), spec_.prefix);
  stage::Clip* d = k ? dial(*k) : nullptr;
  if (!d) return;
  // With last 4 and wrapTo 1, frame 3 goes to 4 and 4 to 1.
  d->gotoAndStop(d->currentFrame() >= spec_.last ? spec_.wrapTo : d->currentFrame() + 1);
  Room* r = room();
  // The gate is tested only on a tap; raising its flag later does not solve the lock by itself.
  if (!r || !atAnswer() || (!spec_.gate.empty() && !r->flag(spec_.gate))) return;
  solved_ = true;
  disarm();
  step(spec_.effectDelay, [](RoomClip& self) {
    auto& lock = static_cast<DialLock&>(self);
    if (Room* room = lock.room()) lock.effect(*room);
  });
  if (auto* sh = r->shell()) sh->interAdFun();
}

}  // namespace engine
