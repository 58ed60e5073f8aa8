#include "clip.h"

#include <algorithm>

#include "runtime.h"
#include "trace.h"

namespace stage {

namespace {
// A keyed placement's art properties at `frame`: its own, overlaid by each key up to the frame.
std::optional<ArtProps> keyAt(const Placement& p, int frame) {
  if (p.keys.empty()) return std::nullopt;
  ArtProps a = p.props;
  for (auto& [f, k] : p.keys) {
    if (f > frame) break;
    for (auto [dst, src] : {std::pair{&a.x, &k.x}, {&a.y, &k.y}, {&a.scaleX, &k.scaleX},
                            {&a.scaleY, &k.scaleY}, {&a.rotation, &k.rotation}, {&a.alpha, &k.alpha}})
      if (*src) *dst = *src;
    if (k.visible) a.visible = k.visible;
  }
  return a;
}

void applyKey(DisplayObject& o, const ArtProps& k) {
  using T = DisplayObject;
  auto one = [&](const std::optional<double>& v, unsigned bit) {
    if (v && !o.touched(bit)) o.setFromArt(bit, *v);
  };
  one(k.x, T::TX); one(k.y, T::TY); one(k.scaleX, T::TSX); one(k.scaleY, T::TSY);
  one(k.rotation, T::TRot); one(k.alpha, T::TAlpha);
  if (k.visible && !o.touched(T::TVis)) o.setFromArt(T::TVis, *k.visible ? 1 : 0);
}
}  // namespace

void Clip::build(std::shared_ptr<const Library> lib, const Symbol* sym) {
  lib_ = std::move(lib);
  sym_ = sym;
  current_ = 1;
  if (!sym_ || !lib_ || !hasRuntime()) return;
  for (std::size_t i = 0; i < sym_->children.size(); ++i) {
    const Placement& p = sym_->children[i];
    if (!p.spans(1)) continue;
    const Symbol* cs = lib_->find(p.symbol);
    if (!cs) continue;
    ObjPtr o = rt().classes().instantiate(lib_, *cs, &p);
    if (!o) continue;
    o->setPlacement(static_cast<int>(i));
    if (auto k = keyAt(p, 1)) applyKey(*o, *k);
    insertPlaced(std::move(o), i);
  }
}

void Clip::gotoAndStop(int frame) { go(frame, false); }
void Clip::gotoAndPlay(int frame) { go(frame, true); }

bool Clip::gotoAndStop(std::string_view label) {
  auto f = frameOf(label);
  if (!f) return false;
  go(*f, false);
  return true;
}

bool Clip::gotoAndPlay(std::string_view label) {
  auto f = frameOf(label);
  if (!f) return false;
  go(*f, true);
  return true;
}

void Clip::advance() {
  if (!playing_ || totalFrames() <= 1) return;
  go(current_ >= totalFrames() ? 1 : current_ + 1, true);
}

void Clip::go(int frame, bool play) {
  playing_ = play;
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == current_) return;
  int old = current_;
  current_ = frame;
  revision::bump();
  unsigned mine = ++goes_;
  pendingFirst_ = false;  // its first frame was left before it was ever shown
  if (tracing()) traceLine("frame " + (name().empty() ? symbolName() : name()) + " " +
                           std::to_string(old) + " -> " + std::to_string(frame));
  std::vector<ObjPtr> fresh;
  if (sym_ && lib_) {
    auto shared = shared_from_this();  // stays alive through its own scripts
    std::vector<ObjPtr> kids;  // the timeline's children: only they can leave here
    for (auto& c : children())
      if (c->placement() >= 0) kids.push_back(c);
    // The instance standing for each placement, to find persisting ones without a search.
    std::vector<DisplayObject*> byPlacement(sym_->children.size(), nullptr);
    for (auto& c : kids) {
      int p = c->placement();
      if (p < 0 || static_cast<std::size_t>(p) >= sym_->children.size()) continue;
      if (!sym_->children[p].spans(frame) && c->parent() == this)
        removeChild(*c);
      else
        byPlacement[static_cast<std::size_t>(p)] = c.get();
    }
    for (auto it = removedPlacements_.begin(); it != removedPlacements_.end();) {
      if (!sym_->children[*it].spans(frame)) it = removedPlacements_.erase(it);
      else ++it;
    }
    for (std::size_t i = 0; i < sym_->children.size(); ++i) {
      const Placement& p = sym_->children[i];
      if (!p.spans(frame)) continue;
      if (p.spans(old)) {
        // Persisting instance: only its property keys for the new frame apply. A script run by
        // a fresh instance may have taken it away or, jumping this clip, put another in its place.
        DisplayObject* c = byPlacement[i];
        bool stale = c ? c->parent() != this || c->placement() != static_cast<int>(i) : goes_ != mine;
        if (stale) {
          c = nullptr;
          for (auto& k : children())
            if (k->placement() == static_cast<int>(i)) {
              c = k.get();
              break;
            }
        }
        if (c)
          if (auto k = keyAt(p, frame)) applyKey(*c, *k);
        continue;
      }
      if (removedPlacements_.count(static_cast<int>(i))) continue;
      const Symbol* cs = lib_->find(p.symbol);
      if (!cs || !hasRuntime()) continue;
      ObjPtr o = rt().classes().instantiate(lib_, *cs, &p);
      if (!o) continue;
      o->setPlacement(static_cast<int>(i));
      if (auto k = keyAt(p, frame)) applyKey(*o, *k);
      insertPlaced(o, i);
      fresh.push_back(o);
    }
    if (auto s = sym_->frameSounds.find(frame); s != sym_->frameSounds.end() && hasRuntime() &&
                                                 rt().playSound)
      rt().playSound(s->second);
    for (auto& o : fresh)
      if (o->parent() == this) runPending(*o);
    // A child's first script (or an added-to-stage handler) moved this clip on: the frame it
    // now shows has had its script; this one's is no longer shown.
    if (goes_ != mine) return;
  }
  runScript(frame);
}

void Clip::runScript(int frame) {
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) {
    if (sym_ && sym_->stops.count(frame)) playing_ = false;
    return;
  }
  auto fn = it->second;  // the script may replace itself
  fn();
}

void Clip::runPending(DisplayObject& o) {
  auto hold = o.shared_from_this();
  if (auto* c = as<Container>(&o)) {
    std::vector<ObjPtr> kids(c->children().begin(), c->children().end());
    for (auto& k : kids)
      if (k->parent() == c) runPending(*k);
  }
  if (auto* clip = as<Clip>(&o)) {
    clip->placed();
    if (clip->pendingFirst_) {
      clip->pendingFirst_ = false;
      if (clip->current_ == 1) clip->runScript(1);
    }
  }
}

void Clip::onChildRemoved(const DisplayObject& c) {
  if (c.placement() >= 0) removedPlacements_.insert(c.placement());
}

void Clip::addOwnBounds(const Matrix& m, Rect& r) const {
  Container::addOwnBounds(m, r);
  Rect g = gfx_.box();
  if (!g.empty()) r = r.united(m.apply(g));
}

bool Clip::hitsOwn(Point local) const { return Container::hitsOwn(local) || gfx_.hits(local); }

}  // namespace stage
