/*
 * Moves display properties from their current values to targets on the scheduler's clock. to()
 * records the start values, takes properties over from older tweens and books a completion timer.
 * sample() writes the values in between, and finish() writes the exact targets before calling the
 * completion.
 */
#include "tweens.h"

#include <algorithm>

namespace stage {

namespace {
// Maps progress 0 to 1 onto 0 to 1. At 0.25, QuadOut gives 0.4375 and QuadInOut 0.125; the two
// halves of QuadInOut meet at 0.5.
double eased(Ease e, double t) {
  switch (e) {
    case Ease::Linear: return t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
  }
  return t;
}
}  // namespace

void Tweens::set(DisplayObject& o, int p, double v) {
  switch (p) {
    case PX: o.setX(v); break;
    case PY: o.setY(v); break;
    case PAlpha: o.setAlpha(v); break;
    case PSX: o.setScaleX(v); break;
    case PSY: o.setScaleY(v); break;
    case PRot: o.setRotation(v); break;
  }
}

double Tweens::get(const DisplayObject& o, int p) {
  switch (p) {
    case PX: return o.x();
    case PY: return o.y();
    case PAlpha: return o.alpha();
    case PSX: return o.scaleX();
    case PSY: return o.scaleY();
    case PRot: return o.rotation();
  }
  return 0;
}

void Tweens::to(std::shared_ptr<DisplayObject> obj, TweenTo target, Ms duration, Ease ease,
                std::function<void()> done) {
  if (!obj) return;
  // Brings running tweens up to the present first, so a property taken over starts from where it
  // should stand now.
  sample(sched_.now());
  auto tw = std::make_shared<Tween>();
  tw->obj = obj;
  const std::optional<double>* t[NP] = {&target.x, &target.y, &target.alpha,
                                        &target.scaleX, &target.scaleY, &target.rotation};
  for (int p = 0; p < NP; ++p)
    if (t[p]->has_value()) {
      tw->to[p] = **t[p];
      tw->from[p] = get(*obj, p);
    }
  // Take over the named properties from tweens already running on this object.
  for (auto& old : tweens_) {
    if (old->obj != obj) continue;
    for (int p = 0; p < NP; ++p)
      if (tw->to[p]) old->to[p].reset(), old->from[p].reset();
  }
  // A tween of x and y that loses x goes on with y and still completes; one that loses both is
  // dropped, and its timer is cancelled so that its completion never runs.
  std::erase_if(tweens_, [&](const std::shared_ptr<Tween>& old) {
    bool any = std::any_of(std::begin(old->to), std::end(old->to),
                           [](const std::optional<double>& v) { return v.has_value(); });
    if (!any) sched_.cancel(old->end);
    return !any;
  });
  tw->start = sched_.now();
  tw->duration = std::max<Ms>(0, duration);
  tw->ease = ease;
  tw->done = std::move(done);
  tw->serial = ++serial_;
  // No tween is stored for a zero duration: the targets apply at once, while the completion waits
  // for a 0 ms timer and so never runs inside this call.
  if (tw->duration == 0) {
    for (int p = 0; p < NP; ++p)
      if (tw->to[p]) set(*obj, p, *tw->to[p]);
    if (tw->done) sched_.after(0, tw->done);
    return;
  }
  std::uint64_t serial = tw->serial;
  tw->end = sched_.after(tw->duration, [this, serial] { finish(serial); });
  tweens_.push_back(std::move(tw));
}

void Tweens::finish(std::uint64_t serial) {
  auto it = std::find_if(tweens_.begin(), tweens_.end(),
                         [&](const std::shared_ptr<Tween>& t) { return t->serial == serial; });
  if (it == tweens_.end()) return;
  // The local pointer keeps the tween alive once it leaves the list. It leaves before the
  // completion runs, so that callback can start or kill tweens without disturbing this one.
  auto tw = *it;
  tweens_.erase(it);
  for (int p = 0; p < NP; ++p)
    if (tw->to[p]) set(*tw->obj, p, *tw->to[p]);
  if (tw->done) tw->done();
}

void Tweens::kill(const DisplayObject& obj) {
  std::erase_if(tweens_, [&](const std::shared_ptr<Tween>& t) {
    if (t->obj.get() != &obj) return false;
    sched_.cancel(t->end);
    return true;
  });
}

bool Tweens::running(const DisplayObject& obj) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const std::shared_ptr<Tween>& t) { return t->obj.get() == &obj; });
}

void Tweens::sample(Ms now) {
  for (auto& tw : tweens_) {
    // For 10 to 30 over 200 ms, 50 ms in gives f = 0.25, so a linear tween writes 15.
    double f = tw->duration > 0 ? double(now - tw->start) / double(tw->duration) : 1.0;
    f = std::clamp(f, 0.0, 1.0);
    if (f >= 1.0) continue;  // the completion sets the exact end values
    double e = eased(tw->ease, f);
    for (int p = 0; p < NP; ++p)
      if (tw->to[p]) set(*tw->obj, p, *tw->from[p] + (*tw->to[p] - *tw->from[p]) * e);
  }
}

}  // namespace stage
