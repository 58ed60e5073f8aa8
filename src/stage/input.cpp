#include "input.h"

#include <algorithm>
#include <cmath>

#include "clip.h"
#include "runtime.h"
#include "trace.h"

namespace stage {

namespace {

// The object that takes a hit on `o`'s own art, or nullptr when the hit passes through.
DisplayObject* targetFor(DisplayObject& o) {
  DisplayObject* cand = nullptr;
  if (o.kind() != Kind::Shape && o.kind() != Kind::Stage && o.mouseEnabled) {
    cand = &o;
  } else {
    for (DisplayObject* a = o.parent(); a && a->kind() != Kind::Stage; a = a->parent())
      if (a->mouseEnabled) {
        cand = a;
        break;
      }
  }
  DisplayObject* high = nullptr;
  for (Container* a = o.parent(); a && a->kind() != Kind::Stage; a = a->parent())
    if (!a->mouseChildren) high = a;
  if (high) return high->mouseEnabled ? high : nullptr;
  return cand;
}

// Whether `q` lies in `b`, give or take rounding: every hit in a subtree lies within its bounds,
// and the point tested there went through other (if equal) arithmetic.
bool within(const Rect& b, Point q) {
  if (b.empty()) return false;
  double slack = 1e-6 * (std::fabs(b.x) + std::fabs(b.y) + b.w + b.h);
  return q.x >= b.x - slack && q.x <= b.x + b.w + slack && q.y >= b.y - slack && q.y <= b.y + b.h + slack;
}

}  // namespace

class HitWalk {
 public:
  // The first object from the top whose own art holds p and that takes the hit; `leaf` gets
  // the object whose art was hit. A subtree whose bounds miss p is passed over whole when its
  // bounds are kept already, or when `useBounds` (they are then found, hidden parts included).
  static DisplayObject* walk(DisplayObject& o, const Matrix& parentM, Point p, DisplayObject** leaf,
                             bool useBounds) {
    if (!o.visible()) return nullptr;
    Matrix m = parentM * o.localMatrix();
    bool invertible = m.a * m.d - m.b * m.c != 0;  // else scaled to nothing: no area to hit
    Point local{};
    if (invertible) {
      local = m.inverse().apply(p);
      if ((useBounds || o.ownBoundsAt_ == revision::layout) && !within(o.ownSpaceBounds(), local))
        return nullptr;
    }
    if (auto* c = as<Container>(&o)) {
      auto kids = c->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto* t = walk(**it, m, p, leaf, useBounds)) return t;
    }
    if (o.kind() == Kind::Stage || !invertible) return nullptr;
    // A container with no art or lines of its own is hit only through its children.
    if (o.kind() != Kind::Text && o.fills_.empty() &&
        !(o.kind() == Kind::Clip && !static_cast<const Clip&>(o).graphics().segments().empty()))
      return nullptr;
    if (o.hitsOwn(local)) {
      if (auto* t = targetFor(o)) {
        if (leaf) *leaf = &o;
        return t;
      }
    }
    return nullptr;
  }
};

DisplayObject* Input::hitAt(Point p, DisplayObject** leaf) const {
  if (leaf) *leaf = nullptr;
  if (!hasRuntime()) return nullptr;
  Stage& st = rt().stage();
  // Finding every box costs a few walks (hidden parts included): worth it for a layout that has
  // taken two hit tests already without changing, as a still tree does tap after tap.
  if (hitLayout_ != revision::layout) {
    hitLayout_ = revision::layout;
    hitsAtLayout_ = 0;
  }
  bool useBounds = ++hitsAtLayout_ > 2;
  if (auto* t = HitWalk::walk(st, Matrix{}, p, leaf, useBounds)) return t;
  return &st;
}

Event Input::dispatch(Ev type, DisplayObject* target, Point p) {
  Event e{type, target, nullptr, p};
  if (!target) return e;
  if (hasRuntime()) rt().tweens().sample(rt().sched().now());
  std::vector<std::shared_ptr<DisplayObject>> path;
  for (DisplayObject* o = target; o; o = o->parent()) path.push_back(o->shared_from_this());
  if (tracing() && type != Ev::PointerMove)
    traceLine(std::string(evName(type)) + " " + (target->name().empty() ? target->symbolName() : target->name()));
  std::vector<EventTarget::Snapshot> lists;
  for (auto& o : path) lists.push_back(o->listenersFor(type));
  for (std::size_t i = 0; i < path.size(); ++i) {
    e.currentTarget = path[i].get();
    lists[i].run(e);
    if (e.stopped) break;
  }
  return e;
}

void Input::updateDrag() {
  auto d = dragged_.lock();
  if (!d) return;
  if (!d->onStage()) {
    dragged_.reset();
    return;
  }
  Point local = d->parent() ? d->parent()->globalToLocal(pointer_) : pointer_;
  d->setPos(local.x, local.y);
}

void Input::startDrag(DisplayObject& o) {
  dragged_ = o.weak_from_this();
  updateDrag();
}

void Input::pointerDown(Point p) {
  pointer_ = p;
  down_ = true;
  updateDrag();
  DisplayObject* t = hitAt(p);
  downTarget_ = t ? t->weak_from_this() : std::weak_ptr<DisplayObject>{};
  dispatch(Ev::PointerDown, t, p);
}

void Input::pointerUp(Point p) {
  pointer_ = p;
  down_ = false;
  updateDrag();
  DisplayObject* t = hitAt(p);
  auto downT = downTarget_.lock();
  downTarget_.reset();
  std::shared_ptr<DisplayObject> hold = t ? t->shared_from_this() : nullptr;
  dispatch(Ev::PointerUp, t, p);
  if (downT && downT.get() == t && t->onStage() && hitAt(p) == t) dispatch(Ev::Click, t, p);
}

void Input::pointerMove(Point p) {
  pointer_ = p;
  updateDrag();
  dispatch(Ev::PointerMove, hitAt(p), p);
  updateRoll();
}

void Input::afterTick() {
  // Nothing moved under a still pointer: the chain under it is the one already known.
  if (rollKnown_ && rollAt_.x == pointer_.x && rollAt_.y == pointer_.y && rollRevision_ == revision::counter)
    return;
  updateRoll();
}

void Input::updateRoll() {
  if (!hasRuntime()) return;
  rollKnown_ = true;
  rollAt_ = pointer_;
  rollRevision_ = revision::counter;
  std::vector<std::shared_ptr<DisplayObject>> now;
  for (DisplayObject* o = hitAt(pointer_); o; o = o->parent()) now.push_back(o->shared_from_this());
  std::vector<std::shared_ptr<DisplayObject>> before;
  for (auto& w : rollChain_)
    if (auto s = w.lock()) before.push_back(s);
  auto in = [](const std::vector<std::shared_ptr<DisplayObject>>& v, const DisplayObject* o) {
    return std::any_of(v.begin(), v.end(), [&](const auto& s) { return s.get() == o; });
  };
  for (auto& o : before)
    if (!in(now, o.get())) {
      Event e{Ev::RollOut, o.get(), o.get(), pointer_};
      o->fire(e);
    }
  for (auto& o : now)
    if (!in(before, o.get())) {
      Event e{Ev::RollOver, o.get(), o.get(), pointer_};
      o->fire(e);
    }
  rollChain_.clear();
  for (auto& o : now) rollChain_.push_back(o);
}

bool Input::handCursor() const {
  for (DisplayObject* o = hitAt(pointer_); o; o = o->parent())
    if (o->buttonMode) return true;
  return false;
}

void Input::key(Key k) {
  if (!hasRuntime()) return;
  Stage& st = rt().stage();
  Event e{Ev::KeyDown, &st, &st, pointer_, k};
  if (tracing()) traceLine(k == Key::Back ? "key back" : "key");
  rt().tweens().sample(rt().sched().now());
  st.fire(e);
  if (k == Key::Back && !e.defaultPrevented) rt().quit();
}

void Input::activate() {
  if (!hasRuntime()) return;
  Event e{Ev::Activate, &rt().stage(), &rt().stage()};
  rt().stage().fire(e);
}

void Input::deactivate() {
  if (!hasRuntime()) return;
  Event e{Ev::Deactivate, &rt().stage(), &rt().stage()};
  rt().stage().fire(e);
}

}  // namespace stage
