/*
 * Keeps the display tree and works out its geometry. Property setters update the local matrix and
 * bump a revision counter; kept bounding boxes are stamped with the layout revision and rebuilt
 * once it has moved on. Children come and go through attach and removeChild, which bring the
 * parent link, stage pointer and count of timeline children into step before firing stage events.
 * Those events and pending clip scripts run code that may change the tree again, so child lists
 * are copied first and parents rechecked afterwards.
 */
#include "display.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "clip.h"
#include "runtime.h"

namespace stage {

std::string formatValue(const Value& v) {
  if (auto* d = std::get_if<double>(&v)) {
    // Whole numbers print without a fraction, so 3.0 gives "3" and 2.5 gives "2.5". The finite
    // test and the bound also keep the cast within long long; 1e15 itself falls through and prints
    // as "1e+15".
    if (std::isfinite(*d) && *d == std::floor(*d) && std::fabs(*d) < 1e15) {
      return std::to_string(static_cast<long long>(*d));
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", *d);
    return buf;
  }
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  return "\"" + std::get<std::string>(v) + "\"";
}

// --- Fill -----------------------------------------------------------------------------------

bool Fill::contains(Point p) const {
  if (poly.size() < 3) return rect.contains(p);
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point &a = poly[i], &b = poly[j];
    // Even-odd rule: each edge crossed to the right of the point flips the answer. Counting an end
    // as above only when strictly greater makes a shared corner count once, and skips level edges,
    // so the division is never by zero. In a square from (0,0) to (10,10), the point (5,5) crosses
    // only the edge x = 10 and is inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

Rect Fill::box() const {
  if (poly.size() < 3) return rect;
  double l = poly[0].x, t = poly[0].y, r = l, b = t;
  for (auto& p : poly) {
    l = std::min(l, p.x); t = std::min(t, p.y);
    r = std::max(r, p.x); b = std::max(b, p.y);
  }
  return {l, t, r - l, b - t};
}

// --- Graphics -------------------------------------------------------------------------------

void Graphics::lineStyle(double width, std::uint32_t rgb, double alpha) {
  style_ = Segment{{}, {}, width, rgb, alpha};
}
void Graphics::moveTo(double x, double y) { pen_ = {x, y}; }
void Graphics::lineTo(double x, double y) {
  Point to{x, y};
  // Until a line style is set, lineTo only moves the pen.
  if (style_) {
    segs_.push_back({pen_, to, style_->width, style_->rgb, style_->alpha});
    revision::bumpLayout();
  }
  pen_ = to;
}
// Drops the style as well, so lineStyle must be called again before lineTo draws.
void Graphics::clear() {
  if (!segs_.empty()) revision::bumpLayout();
  segs_.clear();
  style_.reset();
  pen_ = {};
}

bool Graphics::hits(Point p) const {
  for (auto& s : segs_) {
    double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, len2 = dx * dx + dy * dy;
    // The nearest point on the segment, as a fraction of its length held to 0..1; a segment of no
    // length uses its start. For (0,0) to (10,0) and the point (12,0), 1.2 becomes 1, leaving a
    // distance of 2.
    double t = len2 > 0 ? std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2, 0.0, 1.0) : 0;
    double ex = s.a.x + t * dx - p.x, ey = s.a.y + t * dy - p.y;
    // Lines thinner than 1 are hit as if 1 wide, and box() pads by the same half width.
    double r = std::max(s.width, 1.0) / 2;
    if (ex * ex + ey * ey <= r * r) return true;
  }
  return false;
}

Rect Graphics::box() const {
  Rect r{};
  for (auto& s : segs_) {
    double h = std::max(s.width, 1.0) / 2;
    Rect seg{std::min(s.a.x, s.b.x) - h, std::min(s.a.y, s.b.y) - h, std::fabs(s.b.x - s.a.x) + 2 * h,
             std::fabs(s.b.y - s.a.y) + 2 * h};
    r = r.united(seg);
  }
  return r;
}

// --- Props ----------------------------------------------------------------------------------

std::optional<double> Props::get(std::string_view k) const {
  auto it = m_.find(k);
  if (it == m_.end()) return std::nullopt;
  return it->second;
}
int Props::getInt(std::string_view k, int fallback) const {
  // The cast drops the fraction: a stored 2.9 comes back as 2.
  auto v = get(k);
  return v ? static_cast<int>(*v) : fallback;
}
void Props::set(std::string_view k, double v) {
  // Looked up by view first, so a string is built only for a new key.
  auto it = m_.find(k);
  if (it == m_.end())
    m_.emplace(std::string(k), v);
  else
    it->second = v;
}

// --- DisplayObject --------------------------------------------------------------------------

DisplayObject::~DisplayObject() = default;

namespace {
// Writes a property, counting a change only when the value differs.
template <class T>
bool change(T& field, T v, void (*counted)() = revision::bump) {
  if (field == v) return false;
  field = v;
  counted();
  return true;
}
}  // namespace

void DisplayObject::setName(std::string n) {
  if (n != name_) revision::bump();  // names are looked up and shown on placeholder art
  name_ = std::move(n);
}
void DisplayObject::setSymbolName(std::string s) {
  if (s != symbol_) revision::bump();
  symbol_ = std::move(s);
}

void DisplayObject::recompose() { m_ = Matrix::compose(x_, y_, sx_, sy_, rot_); }

void DisplayObject::setX(double v) {
  // Position does not depend on scale or rotation, so the matrix entry is written directly instead
  // of recomposing. The touched bit is set even when the value is unchanged: from then on the
  // timeline's keys leave this property to code.
  if (change(x_, v, revision::bumpLayout)) m_.tx = v;
  touched_ |= TX;
}
void DisplayObject::setY(double v) {
  if (change(y_, v, revision::bumpLayout)) m_.ty = v;
  touched_ |= TY;
}
void DisplayObject::setScaleX(double v) {
  if (change(sx_, v, revision::bumpLayout)) recompose();
  touched_ |= TSX;
}
void DisplayObject::setScaleY(double v) {
  if (change(sy_, v, revision::bumpLayout)) recompose();
  touched_ |= TSY;
}
void DisplayObject::setRotation(double deg) {
  // Brings the angle into the range above -180 up to and including 180: 270 becomes -90, and -180
  // becomes 180.
  double r = std::fmod(deg, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  if (change(rot_, r, revision::bumpLayout)) recompose();
  touched_ |= TRot;
}
void DisplayObject::setAlpha(double v) {
  // Alpha and visibility count as plain changes, not layout ones, because no bounds computation
  // reads them.
  change(alpha_, std::clamp(v, 0.0, 1.0));
  touched_ |= TAlpha;
}
void DisplayObject::setVisible(bool v) {
  change(visible_, v);
  touched_ |= TVis;
}

// Goes through the ordinary setters for their clamping and change counting, then restores the
// touched bits. Art therefore never claims a property for code, and a claim made earlier by code
// survives.
void DisplayObject::setFromArt(unsigned bit, double v) {
  unsigned keep = touched_;
  switch (bit) {
    case TX: setX(v); break;
    case TY: setY(v); break;
    case TSX: setScaleX(v); break;
    case TSY: setScaleY(v); break;
    case TRot: setRotation(v); break;
    case TAlpha: setAlpha(v); break;
    case TVis: setVisible(v != 0); break;
  }
  touched_ = keep;
}

void DisplayObject::setStage(DisplayObject& o, Stage* s) {
  if (o.stage_ == s) return;  // a subtree shares its root's stage: nothing below differs either
  o.stage_ = s;
  if (auto* c = as<Container>(&o))
    for (auto& k : c->children()) setStage(*k, s);
}

DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Matrix DisplayObject::globalMatrix() const {
  Matrix m = localMatrix();
  // Each parent's matrix multiplies on the left, so the object's own transform applies first and
  // the root's last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

void DisplayObject::addOwnBounds(const Matrix& m, Rect& r) const {
  for (auto& f : fills_) r = r.united(m.apply(f.box()));
}

bool DisplayObject::hitsOwn(Point local) const {
  return std::any_of(fills_.begin(), fills_.end(), [&](const Fill& f) { return f.contains(local); });
}

// Under a map that keeps rectangles upright, the box of the mapped subtree is the mapped box
// of the subtree, which is kept; a rotated or skewed map goes down to the art.
void DisplayObject::collectBounds(const Matrix& m, Rect& r) const {
  // Mapping a kept box through a rotation would give the box of a turned box, which can be larger
  // than the box of the turned art.
  if (m.b == 0 && m.c == 0)
    r = r.united(m.apply(ownSpaceBounds()));
  else
    addOwnBounds(m, r);
}

const Rect& DisplayObject::ownSpaceBounds() const {
  if (ownBoundsAt_ == revision::layout) return ownBounds_;
  // Descendants first, by a loop rather than recursion (a chain made by code may be thousands
  // deep), so that each object's own union below finds its children's boxes kept.
  std::vector<std::pair<const DisplayObject*, std::size_t>> todo{{this, 0}};
  while (!todo.empty()) {
    auto [o, next] = todo.back();
    const Container* c = as<Container>(o);
    if (c && next < c->numChildren()) {
      // The index moves on before push_back, which may reallocate the stack; `o` and `next` are
      // copies for the same reason.
      ++todo.back().second;
      const DisplayObject* k = c->children()[next].get();
      if (k->ownBoundsAt_ != revision::layout) todo.push_back({k, 0});
      continue;
    }
    Rect r{};
    // The identity matrix gives the box in the object's own coordinates, which its own move or
    // scale does not alter.
    o->addOwnBounds(Matrix{}, r);
    o->ownBounds_ = r;
    o->ownBoundsAt_ = revision::layout;
    todo.pop_back();
  }
  return ownBounds_;
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
  Matrix toSpace;
  // A null space means the root's coordinates, and the object itself means its own. Otherwise the
  // path goes up to the root and back down through the inverse of the other object's matrix.
  if (space != this) toSpace = globalMatrix();
  if (space && space != this) toSpace = space->globalMatrix().inverse() * toSpace;
  Rect r{};
  collectBounds(toSpace, r);
  // Something with no extent still reports where it stands: a zero-sized box at its origin.
  if (r.empty()) {
    Point o = toSpace.apply(Point{0, 0});
    r = {o.x, o.y, 0, 0};
  }
  return r;
}

// Measured in the parent's coordinates, so the object's own scale and rotation count but its
// ancestors' do not.
double DisplayObject::width() const { return bounds(parent_).w; }
double DisplayObject::height() const { return bounds(parent_).h; }

// Compares upright boxes in the root's coordinates, not the art's outlines.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return bounds().overlaps(other.bounds());
}

bool DisplayObject::hitTestPoint(Point p) const {
  Rect b = bounds();
  return p.x >= b.x && p.x <= b.x + b.w && p.y >= b.y && p.y <= b.y + b.h;
}

void DisplayObject::startDrag() {
  if (hasRuntime()) rt().input().startDrag(*this);
}
// Ends whichever drag is under way, not necessarily one of this object.
void DisplayObject::stopDrag() {
  if (hasRuntime()) rt().input().stopDrag();
}

// --- Container ------------------------------------------------------------------------------

namespace {
void fireTree(DisplayObject& o, Ev ev) {
  Event e{ev, &o, &o};
  o.fire(e);
  if (auto* c = as<Container>(&o)) {
    // A handler may add or remove children, so the walk uses a copy that also keeps them alive. A
    // child removed meanwhile still gets the event.
    std::vector<ObjPtr> kids(c->children().begin(), c->children().end());
    for (auto& k : kids) fireTree(*k, ev);
  }
}
}  // namespace

// A stage is its own stage; attach hands that pointer down to whatever is put below it.
Stage::Stage() : Container(Kind::Stage) { setStage(*this, this); }

Container::~Container() {
  // Children may outlive the container through other owners, so their raw parent and stage
  // pointers are cleared. No events fire here.
  for (auto& c : children_) {
    c->parent_ = nullptr;
    setStage(*c, c->kind() == Kind::Stage ? static_cast<Stage*>(c.get()) : nullptr);
  }
}

void Container::attach(ObjPtr child, std::size_t index) {
  if (!child || child.get() == this) return;
  // Refuse to put an object inside its own subtree (only one with children can hold this).
  if (auto* asC = as<Container>(child.get()); asC && asC->numChildren() && asC->contains(this)) return;
  // Leaving the old parent can run handlers, so the index is clamped only after this.
  if (child->parent_) child->parent_->removeChild(*child);
  index = std::min(index, children_.size());
  if (!child->overlay_)
    while (index > 0 && children_[index - 1]->overlay_) --index;  // stay below overlays
  child->parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
  // While mixed_ is false, timeline children fill the front of the list, which insertPlaced relies
  // on to search by halving. With three of them, a code child put at index 1 breaks that, but one
  // at index 3 does not.
  if (child->placement_ >= 0)
    ++placedCount_;
  else if (index < placedCount_)
    mixed_ = true;
  revision::bumpLayout();
  // The stage is set before the event, so handlers already see it throughout the subtree.
  setStage(*child, stage_);
  if (onStage()) fireTree(*child, Ev::AddedToStage);
}

DisplayObject* Container::addChild(ObjPtr child) { return addChildAt(std::move(child), children_.size()); }

DisplayObject* Container::addChildAt(ObjPtr child, std::size_t index) {
  if (!child) return nullptr;
  DisplayObject* raw = child.get();
  if (raw->parent_ == this) {
    // Re-adding moves it (to the top for addChild).
    auto keep = removeChild(*raw);
    // The removal shortened the list, so an index equal to the old size is now one too many.
    index = std::min(index, children_.size());
  }
  // Passed as a copy: `child` keeps the object alive even if a handler removes it.
  attach(child, index);
  // attach may have refused the child, or a handler may have moved it elsewhere; its scripts run
  // only if it is here.
  if (raw->parent_ == this) Clip::runPending(*raw);
  return raw;
}

ObjPtr Container::removeChild(DisplayObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const ObjPtr& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  ObjPtr keep = *it;
  // Read before unlinking, to decide whether the subtree is told that it left the stage.
  bool was = onStage();
  children_.erase(it);
  revision::bumpLayout();
  child.parent_ = nullptr;
  setStage(child, child.kind() == Kind::Stage ? static_cast<Stage*>(&child) : nullptr);
  // The count and onChildRemoved both read the placement, so they must come before it is reset to
  // -1. The clip remembers that placement and does not create the child again while its span
  // lasts.
  if (child.placement_ >= 0) --placedCount_;
  if (placedCount_ == 0) mixed_ = false;
  if (auto* self = as<Clip>(this)) self->onChildRemoved(child);
  child.setPlacement(-1);  // no longer a timeline child, wherever it goes next
  child.overlay_ = false;
  if (was) fireTree(child, Ev::RemovedFromStage);
  if (hasRuntime()) {
    if (auto* d = rt().input().dragged()) {
      auto* cc = as<Container>(&child);
      // A drag ends when the dragged object, or anything above it, leaves its parent.
      if (d == &child || (cc && cc->contains(d))) rt().input().stopDrag();
    }
  }
  return keep;
}

bool Container::contains(const DisplayObject* o) const {
  // Climbs from the object upward, so a container also contains itself.
  for (; o; o = o->parent()) if (o == this) return true;
  return false;
}

DisplayObject* Container::child(std::string_view name) const {
  for (auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

// For example, ("key", 3) looks for the child named "key3".
DisplayObject* Container::child(std::string_view prefix, int n) const {
  return child(std::string(prefix) + std::to_string(n));
}

DisplayObject* Container::childBySymbol(std::string_view symbol) const {
  for (auto& c : children_)
    if (c->symbolName() == symbol) return c.get();
  return nullptr;
}

DisplayObject* Container::find(std::string_view path) const {
  const Container* at = this;
  DisplayObject* found = nullptr;
  while (!path.empty()) {
    if (!at) return nullptr;
    auto dot = path.find('.');
    std::string_view seg = path.substr(0, dot);
    // A segment is an instance name, or a symbol name after "@": "menu.@Key" takes the child named
    // menu, then its first child made from symbol Key. An empty path gives null, as does going on
    // below something that is not a container.
    found = seg.size() > 1 && seg[0] == '@' ? at->childBySymbol(seg.substr(1)) : at->child(seg);
    if (!found) return nullptr;
    path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    at = as<Container>(found);
  }
  return found;
}

std::size_t Container::indexOf(const DisplayObject* c) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == c) return i;
  // Not found is reported as the child count, one past the last valid index.
  return children_.size();
}

void Container::addOwnBounds(const Matrix& m, Rect& r) const {
  DisplayObject::addOwnBounds(m, r);
  // Hidden children count too: visibility is not looked at here.
  for (auto& c : children_) c->collectBounds(m * c->localMatrix(), r);
}

// Below the first child that was added by code or stands for a later placement.
void Container::insertPlaced(ObjPtr child, std::size_t artIndex) {
  std::size_t at = children_.size();
  auto later = [&](const ObjPtr& c) {
    int p = c->placement();
    return p < 0 || static_cast<std::size_t>(p) > artIndex;
  };
  if (!mixed_) {
    // Placed children first and in art order: the first later one is found by halving.
    auto end = children_.begin() + static_cast<std::ptrdiff_t>(placedCount_);
    // With placements 0, 2 and 5 present, art index 3 lands at position 2, just below 5.
    auto it = std::partition_point(children_.begin(), end, [&](const ObjPtr& c) { return !later(c); });
    at = static_cast<std::size_t>(it - children_.begin());
  } else {
    auto it = std::find_if(children_.begin(), children_.end(), later);
    at = static_cast<std::size_t>(it - children_.begin());
  }
  // Uses attach rather than addChildAt, so pending scripts do not run yet; Clip::go runs them once
  // the frame's new children are all in. The caller must have set the placement already, since
  // attach counts by it.
  attach(std::move(child), at);
}

DisplayObject* Stage::addOverlay(ObjPtr child) {
  if (!child) return nullptr;
  DisplayObject* raw = child.get();
  // Removal clears the overlay flag, so it has to happen before the flag is set. addChild then
  // finds no parent and leaves the flag alone.
  if (raw->parent()) raw->parent()->removeChild(*raw);
  raw->overlay_ = true;
  return addChild(std::move(child));
}

// --- TextField ------------------------------------------------------------------------------

void TextField::addOwnBounds(const Matrix& m, Rect& r) const {
  DisplayObject::addOwnBounds(m, r);
  // The box counts whatever the text is, so an empty field still has bounds and can be hit.
  r = r.united(m.apply(box.get()));
}
bool TextField::hitsOwn(Point local) const { return box.get().contains(local) || DisplayObject::hitsOwn(local); }

}  // namespace stage
