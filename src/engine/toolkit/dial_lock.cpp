/*
 * Turns a row of dials by taps and runs an effect once, when they show the answer. frames() sets
 * the starting frames and schedules startfun, which hooks each dial to click_fun. click_fun turns
 * the tapped dial, then tests atAnswer and the gates. showCode reads the same spec to set a
 * display's dials to the answer.
 */
#include "engine/toolkit/dial_lock.h"

namespace engine {

void showCode(const stage::Container* display, const DialSpec& spec) {
  if (!display) return;
  for (std::size_t k = 0; k < spec.answer.size(); ++k)
    if (auto* d = stage::as<stage::Clip>(display->child(spec.prefix, static_cast<int>(k + 1))))
      d->gotoAndStop(spec.answer[k]);
}

void DialLock::frames() {
  for (int k = 1; k <= dialCount(); ++k)
    if (auto* d = dial(k)) {
      const int start = spec_.startProp.empty() ? 0 : d->props().getInt(spec_.startProp);
      d->gotoAndStop(start > 0 ? start : 1);
    }
  startAfter(spec_.startDelay, [](RoomClip& c) { static_cast<DialLock&>(c).startfun(); });
}

stage::Clip* DialLock::dial(int k) const {
  return stage::as<stage::Clip>(child(spec_.prefix, k));
}

void DialLock::startfun() {
  if (solved_) return;
  if (!spec_.solvedFlag.empty() && flag(spec_.solvedFlag)) return;
  for (int k = 1; k <= dialCount(); ++k)
    if (auto* d = dial(k)) {
      d->buttonMode = true;
      d->on<&DialLock::click_fun>(stage::Ev::PointerDown, *this);
    }
}

// A missing dial counts as wrong, so a lock whose art lacks one cannot open.
bool DialLock::atAnswer() const {
  for (int k = 1; k <= dialCount(); ++k) {
    auto* d = dial(k);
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
  d->gotoAndStop(d->currentFrame() >= spec_.last ? spec_.wrapTo : d->currentFrame() + 1);
  RoomBase* r = room();
  // The dial has turned already, so a right code with the gate closed stays unsolved until a later
  // tap leaves the answer showing.
  if (!r || !atAnswer() || (!spec_.gate.empty() && !r->flag(spec_.gate))) return;
  if (spec_.holds && !spec_.holds(*r)) return;
  // Set before the delayed effect, so that taps during the delay change nothing.
  solved_ = true;
  disarm();
  later(spec_.effectDelay, [this](RoomBase& room) { run(room, effect_); });
  r->requestAd();
}

}  // namespace engine
