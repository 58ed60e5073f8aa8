#include "renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "rect_region.h"
#include "surface_fill.h"
#include "stage/clip.h"

namespace desktop {

using stage::DisplayObject;
using stage::Kind;
using stage::Matrix;
using stage::Point;
using stage::Rect;

namespace {

constexpr double kLabelSize = 12;     // stage units
constexpr double kMinLabelSize = 8;   // the smallest a label is drawn to fit its box
constexpr double kTextGutter = 2;  // between a text field's box and its text
constexpr std::size_t kMaxAreas = 8;        // changed areas painted apart at most
constexpr std::size_t kMaxLookahead = 32;   // how far the comparison of lists looks for a match
constexpr std::size_t kMaxPieces = 64;      // parts a fill is cut into at most by what covers it
constexpr std::size_t kMaxFitted = 4096;    // label sizes kept, by object

Uint8 byte(double v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); }

SDL_Color colourOf(std::uint32_t rgba, double alpha) {
  return {static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
          static_cast<Uint8>(rgba >> 8), byte((rgba & 0xFF) * std::clamp(alpha, 0.0, 1.0))};
}

// Pixels per local unit along each local axis, and their geometric mean.
double axisScale(const Matrix& m, bool yAxis) {
  return yAxis ? std::hypot(m.c, m.d) : std::hypot(m.a, m.b);
}
double meanScale(const Matrix& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

bool getsBox(const DisplayObject& o) {
  if (o.kind() == Kind::Stage || o.kind() == Kind::Text) return false;
  return (!o.name().empty() || o.kind() == Kind::Shape) && o.fills().empty();
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
long long areaOf(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// FNV-1a taken eight bytes at a step: items are compared in full when their hashes agree, so
// the hash only has to tell most changed items apart, quickly.
std::uint64_t mix(std::uint64_t h, const void* data, std::size_t n) {
  auto* p = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 1099511628211ull;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// A coordinate cut toward zero, as the software renderer takes it; far and undefined ones held
// well outside any target.
int whole(float f) { return std::isfinite(f) ? static_cast<int>(std::clamp(f, -1e8f, 1e8f)) : -100000000; }

// Every pixel that triangles or a quad through these vertices may touch.
SDL_Rect reach(const SDL_Vertex* v, std::size_t n) {
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (std::size_t i = 1; i < n; ++i) {
    x0 = std::min(x0, v[i].position.x);
    x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y);
    y1 = std::max(y1, v[i].position.y);
  }
  auto lo = [](float f) { return whole(std::floor(f) - 1.0f); };
  auto hi = [](float f) { return whole(std::ceil(f) + 1.0f); };
  return {lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)};
}

// The four corners of an axis-aligned rectangle, when two triangles are one: the software
// renderer fills such a pair as that rectangle.
std::optional<SDL_FRect> asRectangle(const SDL_Vertex* v) {
  auto p = [&](int i) { return v[i].position; };
  // mesh::rect lays out (a, b, c) and (a, c, d).
  if (!(p(3).x == p(0).x && p(3).y == p(0).y && p(4).x == p(2).x && p(4).y == p(2).y)) return std::nullopt;
  SDL_FPoint a = p(0), b = p(1), c = p(2), d = p(5);
  bool straight = (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
                  (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
  if (!straight) return std::nullopt;
  float x0 = std::min(a.x, c.x), y0 = std::min(a.y, c.y);
  return SDL_FRect{x0, y0, std::max(a.x, c.x) - x0, std::max(a.y, c.y) - y0};
}

}  // namespace

std::uint32_t placeholderColour(std::string_view symbol) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char ch : symbol) h = (h ^ ch) * 16777619u;
  // A hue from the hash at fixed saturation and value: distinct, never black or white.
  double hue = (h % 360) / 60.0, s = 0.55, v = 0.85;
  double c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2) - 1)), m = v - c;
  double rgb[3] = {0, 0, 0};
  int sector = static_cast<int>(hue);
  static constexpr int kOrder[6][3] = {{0, 1, 2}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}, {0, 2, 1}};
  // kOrder[sector] gives which channel takes c, x and 0.
  rgb[kOrder[sector][0]] = c;
  rgb[kOrder[sector][1]] = x;
  rgb[kOrder[sector][2]] = 0;
  auto ch = [&](int i) { return static_cast<std::uint32_t>(byte((rgb[i] + m) * 255)); };
  return ch(0) << 24 | ch(1) << 16 | ch(2) << 8 | 0xFF;
}

bool Renderer::draw(const stage::Stage& st, const ExactFit& fit) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  std::uint32_t background = st.color & 0xFFFFFF;
  if (w != w_ || h != h_ || background != background_ || fit.sx != fit_.sx || fit.sy != fit_.sy ||
      &st != stage_)
    valid_ = false;
  // Nothing that can change the picture has changed since the last draw: no list, no pixels.
  const std::uint64_t revision = st.revision();
  if (valid_ && revision == revision_) {
    painted_ = {};
    dirty_.clear();
    return false;
  }
  revision_ = revision;
  stage_ = &st;
  w_ = w;
  h_ = h;
  background_ = background;
  fit_ = fit;
  directOk_ = direct_ && fillsInto(direct_);
  text_.trim();
  list_.clear();
  addObject(st, fit.matrix(), 1);

  findChanges();
  painted_ = {};
  for (const SDL_Rect& area : dirty_) paint(area);
  flush();
  SDL_RenderSetClipRect(r_, nullptr);
  std::swap(list_, last_);
  valid_ = true;
  return !dirty_.empty();
}

// ---- The display list ----------------------------------------------------------------------

void Renderer::push(Item it, std::uint32_t first) {
  SDL_Rect screen{0, 0, w_, h_};
  if (!SDL_IntersectRect(&it.box, &screen, &it.box)) {
    list_.verts.resize(first);  // wholly outside the target
    return;
  }
  it.first = first;
  it.count = static_cast<std::uint32_t>(list_.verts.size() - first);
  std::uint64_t hsh = 14695981039346656037ull;
  hsh = mix(hsh, &it.type, sizeof it.type);
  hsh = mix(hsh, &it.colour, sizeof it.colour);
  hsh = mix(hsh, &it.rect, sizeof it.rect);
  hsh = mix(hsh, &it.image, sizeof it.image);
  hsh = mix(hsh, list_.verts.data() + first, it.count * sizeof(SDL_Vertex));
  it.hash = hsh;
  list_.items.push_back(it);
}

void Renderer::addPoints(const Matrix& m, std::uint32_t rgba, double alpha) {
  SDL_Color c = colourOf(rgba, alpha);
  if (pts_.empty() || c.a == 0) {
    pts_.clear();
    return;
  }
  auto first = static_cast<std::uint32_t>(list_.verts.size());
  for (const Point& p : pts_) {
    Point q = m.apply(p);
    list_.verts.push_back({{static_cast<float>(q.x), static_cast<float>(q.y)}, c, {0, 0}});
  }
  Item it{};
  it.colour = c;
  const SDL_Vertex* v = list_.verts.data() + first;
  if (auto fr = pts_.size() == 6 ? asRectangle(v) : std::nullopt) {
    // The pixels the software renderer fills for this rectangle, whatever renderer paints it.
    it.type = Type::Rect;
    it.rect = {whole(fr->x), whole(fr->y), std::max(whole(fr->w), 1), std::max(whole(fr->h), 1)};
    it.box = it.rect;
    list_.verts.resize(first);
  } else {
    it.type = Type::Triangles;
    it.box = reach(v, pts_.size());
  }
  pts_.clear();
  push(it, first);
}

void Renderer::addObject(const DisplayObject& o, const Matrix& parent, double alpha) {
  if (!o.visible()) return;
  Matrix m = parent * o.localMatrix();
  double a = alpha * o.alpha();
  if (a <= 0) return;

  bool box = getsBox(o);
  Rect own = (box || !o.filters.empty() || !o.caption.empty()) ? o.bounds(&o) : Rect{};
  for (const stage::Glow& g : o.filters) {
    // The glow's spread, the same in pixels whatever the object's scale.
    double spread = std::max(1.0, (g.blurX + g.blurY) / 4);
    double sx = axisScale(m, false), sy = axisScale(m, true);
    if (own.empty() || sx <= 0 || sy <= 0) continue;
    // The silhouette grown by the spread, beneath the object: the glow rims an opaque object
    // and shines through a see-through one (a slot marker whose icon is away).
    double ex = spread / sx, ey = spread / sy;
    mesh::rect({own.x - ex, own.y - ey, own.w + 2 * ex, own.h + 2 * ey}, pts_);
    addPoints(m, g.color << 8 | 0xFF, a * std::clamp(g.alpha, 0.0, 1.0));
  }

  std::uint32_t under = 0x000000FF;
  if (box && !own.empty()) {
    under = placeholderColour(o.symbolName().empty() ? o.name() : o.symbolName());
    mesh::rect(own, pts_);
    addPoints(m, under, a);
  }
  for (const stage::Fill& f : o.fills()) {
    if (f.poly.empty())
      mesh::rect(f.rect, pts_);
    else
      mesh::polygon(f.poly, pts_);
    addPoints(m, f.rgba, a);
  }
  if (!o.fills().empty()) under = o.fills().front().rgba;

  if (o.kind() == Kind::Clip) {
    // Code-drawn lines lie beneath the clip's children; never thinner than one pixel.
    double minWidth = 1 / std::max(meanScale(m), 1e-9);
    for (const stage::Segment& s : static_cast<const stage::Clip&>(o).graphics().segments()) {
      mesh::line(s.a, s.b, std::max(s.width, minWidth), pts_);
      addPoints(m, s.rgb << 8 | 0xFF, a * std::clamp(s.alpha, 0.0, 1.0));
    }
  }
  if (o.kind() == Kind::Text) addTextField(static_cast<const stage::TextField&>(o), m, a);

  const std::string& label = !o.caption.empty() ? o.caption : (box ? o.name() : o.caption);
  if (!label.empty() && !own.empty()) addLabel(o, label, own, m, under, a);

  if (o.kind() == Kind::Clip || o.kind() == Kind::Stage)
    for (const auto& k : static_cast<const stage::Container&>(o).children())
      if (k) addObject(*k, m, a);
}

void Renderer::addTextField(const stage::TextField& t, const Matrix& m, double alpha) {
  double k = meanScale(m);
  if (k <= 0) return;
  const TextImage* img = text_.get(t.text(), static_cast<int>(std::lround(t.size * k)));
  if (!img) return;
  double w = img->w / k, h = img->h / k;
  const Rect& b = t.box;
  double x = b.x + kTextGutter;
  if (t.align == stage::Align::Centre) x = b.x + (b.w - w) / 2;
  if (t.align == stage::Align::Right) x = b.x + b.w - kTextGutter - w;
  SDL_Color c = colourOf(t.color << 8 | 0xFF, alpha);
  addImage(*img, {x, b.y + kTextGutter, w, h}, b, m, c);
}

void Renderer::addLabel(const DisplayObject& o, const std::string& text, const Rect& local, const Matrix& m,
                        std::uint32_t under, double alpha) {
  // Labels stand upright in window space at the centre of the object's box. A label too wide or
  // too tall for its box is drawn smaller, down to kMinLabelSize; one that does not fit even so is
  // left out rather than cut, so that no part-word shows.
  double k = std::min(fit_.sx, fit_.sy);
  Rect area = m.apply(local);
  int px = labelSize(o, text, k, area.w, area.h);
  const TextImage* img = px > 0 ? text_.get(text, px) : nullptr;
  if (!img) return;
  Point c = area.centre();
  double lum = 0.299 * (under >> 24 & 0xFF) + 0.587 * (under >> 16 & 0xFF) + 0.114 * (under >> 8 & 0xFF);
  SDL_Color ink = lum > 140 ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
  ink.a = byte(255 * alpha);
  addImage(*img, {c.x - img->w / 2.0, c.y - img->h / 2.0, double(img->w), double(img->h)}, area,
           Matrix{}, ink);
}

int Renderer::labelSize(const DisplayObject& o, const std::string& text, double k, double w, double h) {
  auto found = fitted_.find(&o);
  if (found != fitted_.end() && found->second.k == k && found->second.w == w && found->second.h == h &&
      found->second.text == text)
    return found->second.px;
  // The sizes are measured, not rendered: only the one chosen is rendered, when drawn.
  int px = 0;
  for (double size = kLabelSize; size >= kMinLabelSize && px == 0; size -= 1) {
    int tw = 0, th = 0, at = static_cast<int>(std::lround(size * k));
    if (!text_.measure(text, at, tw, th)) break;
    if (tw <= w && th <= h) px = at;
  }
  if (found != fitted_.end()) {
    found->second = {k, w, h, text, px};
  } else {
    if (fitted_.size() >= kMaxFitted) fitted_.clear();  // objects come and go
    fitted_.emplace(&o, Fitted{k, w, h, text, px});
  }
  return px;
}

void Renderer::addImage(const TextImage& img, Rect dst, const Rect& clip, const Matrix& m,
                        SDL_Color c) {
  if (dst.empty()) return;
  double u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  Rect d = dst;
  if (!clip.empty()) {
    double l = std::max(dst.x, clip.x), t = std::max(dst.y, clip.y);
    double r = std::min(dst.x + dst.w, clip.x + clip.w), b = std::min(dst.y + dst.h, clip.y + clip.h);
    if (r <= l || b <= t) return;
    u0 = (l - dst.x) / dst.w;
    u1 = (r - dst.x) / dst.w;
    v0 = (t - dst.y) / dst.h;
    v1 = (b - dst.y) / dst.h;
    d = {l, t, r - l, b - t};
  }
  auto vert = [&](double x, double y, double u, double v) {
    Point q = m.apply(Point{x, y});
    return SDL_Vertex{{static_cast<float>(q.x), static_cast<float>(q.y)}, c,
                      {static_cast<float>(u), static_cast<float>(v)}};
  };
  auto first = static_cast<std::uint32_t>(list_.verts.size());
  for (SDL_Vertex v : {vert(d.x, d.y, u0, v0), vert(d.x + d.w, d.y, u1, v0),
                       vert(d.x + d.w, d.y + d.h, u1, v1), vert(d.x, d.y + d.h, u0, v1)})
    list_.verts.push_back(v);
  Item it{};
  it.type = Type::Image;
  it.colour = c;
  it.text = &img;
  it.image = img.serial;
  it.box = reach(list_.verts.data() + first, 4);
  placeOneToOne(it, list_.verts.data() + first, u0 * img.w, v0 * img.h);
  push(it, first);
}

void Renderer::placeOneToOne(Item& it, const SDL_Vertex* v, double s0, double t0) const {
  const TextImage& img = *it.text;
  if (img.coverage.empty()) return;
  SDL_FPoint a = v[0].position, b = v[1].position, c = v[2].position, d = v[3].position;
  if (!(a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x && b.x > a.x && d.y > a.y)) return;
  double srcW = (v[1].tex_coord.x - v[0].tex_coord.x) * double(img.w);
  double srcH = (v[3].tex_coord.y - v[0].tex_coord.y) * double(img.h);
  if (std::fabs((b.x - a.x) - srcW) > 1e-3 || std::fabs((d.y - a.y) - srcH) > 1e-3) return;
  // Corners cut down to whole pixels, as the software renderer places them; `src`, where the
  // image is cut by a clip, is not below 0.
  auto span = [](double from, double to, double src, int size, int& first, int& n, int& at) {
    first = whole(static_cast<float>(from));
    at = static_cast<int>(std::floor(src + 0.5));
    n = std::min(whole(static_cast<float>(to)) - first, size - at);
  };
  int x, y, w, h, sx, sy;
  span(a.x, b.x, s0, img.w, x, w, sx);
  span(a.y, d.y, t0, img.h, y, h, sy);
  if (w <= 0 || h <= 0) return;
  it.rect = {x, y, w, h};
  it.maskAt = static_cast<std::size_t>(sy) * static_cast<std::size_t>(img.w) + static_cast<std::size_t>(sx);
}

// ---- Painting ------------------------------------------------------------------------------

bool Renderer::same(const Item& a, const List& la, const Item& b, const List& lb) const {
  if (a.hash != b.hash || a.type != b.type || a.image != b.image || a.count != b.count) return false;
  if (std::memcmp(&a.colour, &b.colour, sizeof a.colour) != 0) return false;
  if (a.type == Type::Rect)
    return a.rect.x == b.rect.x && a.rect.y == b.rect.y && a.rect.w == b.rect.w && a.rect.h == b.rect.h;
  return std::memcmp(la.verts.data() + a.first, lb.verts.data() + b.first, a.count * sizeof(SDL_Vertex)) == 0;
}

void Renderer::findChanges() {
  dirty_.clear();
  const SDL_Rect screen{0, 0, w_, h_};
  if (w_ <= 0 || h_ <= 0) return;
  if (!valid_) {
    dirty_.push_back(screen);
    return;
  }
  // Pair the lists in order; what is left unpaired on either side marks pixels to repaint.
  // Where nothing unpaired lies, both lists stack the same items in the same order, so the
  // pixels painted last time still hold.
  const auto& was = last_.items;
  const auto& now = list_.items;
  std::size_t i = 0;
  for (const Item& it : now) {
    if (i < was.size() && same(was[i], last_, it, list_)) {
      ++i;
      continue;
    }
    std::size_t found = i + 1, end = std::min(was.size(), i + 1 + kMaxLookahead);
    while (found < end && !same(was[found], last_, it, list_)) ++found;
    if (found < end) {
      for (; i < found; ++i) dirty_.push_back(was[i].box);
      ++i;
    } else {
      dirty_.push_back(it.box);
    }
  }
  for (; i < was.size(); ++i) dirty_.push_back(was[i].box);
  if (dirty_.empty()) return;

  // Few areas: overlapping ones joined, then the pair that grows least, until few are left.
  if (dirty_.size() > 4 * kMaxAreas) {
    SDL_Rect u = dirty_.front();
    for (const SDL_Rect& r : dirty_) u = unite(u, r);
    dirty_.assign(1, u);
  }
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t a = 0; a < dirty_.size() && !joined; ++a)
      for (std::size_t b = a + 1; b < dirty_.size() && !joined; ++b)
        if (SDL_HasIntersection(&dirty_[a], &dirty_[b])) {
          dirty_[a] = unite(dirty_[a], dirty_[b]);
          dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(b));
          joined = true;
        }
  }
  while (dirty_.size() > kMaxAreas) {
    std::size_t ba = 0, bb = 1;
    long long best = -1;
    for (std::size_t a = 0; a < dirty_.size(); ++a)
      for (std::size_t b = a + 1; b < dirty_.size(); ++b) {
        long long grow = areaOf(unite(dirty_[a], dirty_[b])) - areaOf(dirty_[a]) - areaOf(dirty_[b]);
        if (best < 0 || grow < best) best = grow, ba = a, bb = b;
      }
    dirty_[ba] = unite(dirty_[ba], dirty_[bb]);
    dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(bb));
  }
  // A text image that an area cuts is taken in whole: a scaled copy cut by the clip rectangle
  // may sample its source differently from one drawn whole.
  long long total = 0;
  for (SDL_Rect& area : dirty_) {
    for (bool grew = true; grew;) {
      grew = false;
      for (const Item& it : now)
        if (it.type == Type::Image && SDL_HasIntersection(&it.box, &area) && !contains(area, it.box)) {
          area = unite(area, it.box);
          grew = true;
        }
    }
    total += areaOf(area);
  }
  if (total * 4 >= areaOf(screen) * 3) dirty_.assign(1, screen);
}

void Renderer::paint(const SDL_Rect& area) {
  SDL_RenderSetClipRect(r_, &area);
  const auto& items = list_.items;
  // Painting starts at the last opaque rectangle that covers the whole area.
  std::size_t start = items.size();
  while (start > 0) {
    const Item& it = items[start - 1];
    if (it.type == Type::Rect && it.colour.a == 255 && contains(it.rect, area)) break;
    --start;
  }
  std::size_t first = start == 0 ? 0 : start - 1;
  // Large opaque rectangles above it: what they hide is not painted.
  std::vector<std::size_t>& over = occluders_;
  over.clear();
  for (std::size_t k = first; k < items.size(); ++k) {
    const Item& it = items[k];
    SDL_Rect part;
    if (it.type == Type::Rect && it.colour.a == 255 && SDL_IntersectRect(&it.rect, &area, &part) &&
        areaOf(part) * 16 >= areaOf(area))
      over.push_back(k);
  }
  if (start == 0) {
    const SDL_Color bg{static_cast<Uint8>(background_ >> 16), static_cast<Uint8>(background_ >> 8),
                       static_cast<Uint8>(background_), 255};
    fillVisible(area, bg, 0);
  }
  for (std::size_t k = first; k < items.size(); ++k) {
    const Item& it = items[k];
    SDL_Rect part;
    if (!SDL_IntersectRect(&it.box, &area, &part)) continue;
    if (it.type == Type::Rect) {
      fillVisible(part, it.colour, k + 1);
      continue;
    }
    bool hidden = false;
    for (auto j = over.rbegin(); j != over.rend() && *j > k && !hidden; ++j)
      hidden = contains(items[*j].rect, part);
    if (!hidden) paintItem(it, area);
  }
  painted_.pixels += areaOf(area);
}

void Renderer::fillVisible(const SDL_Rect& part, SDL_Color c, std::size_t above) {
  // Only the pieces of the part that no large opaque rectangle from item `above` up covers: those
  // paint over the rest whatever lies beneath.
  std::vector<SDL_Rect>& pieces = pieces_;
  pieces.assign(1, part);
  for (auto j = occluders_.rbegin(); j != occluders_.rend() && *j >= above; ++j) {
    subtractRect(pieces, list_.items[*j].rect);
    if (pieces.empty() || pieces.size() > kMaxPieces) break;
  }
  for (const SDL_Rect& p : pieces) fillRect(p, c);
}

void Renderer::fillRect(const SDL_Rect& r, SDL_Color c) {
  (c.a == 255 ? painted_.filled : painted_.blended) += areaOf(r);
  if (directOk_) {
    flush();  // what lies beneath is painted first
    if (c.a == 255)
      opaqueFill(direct_, r, c);
    else
      blendFill(direct_, r, c);
    return;
  }
  SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(r_, &r);
  queued_ = true;
}

void Renderer::flush() {
  if (!queued_) return;
  SDL_RenderFlush(r_);
  queued_ = false;
}

void Renderer::paintItem(const Item& it, const SDL_Rect& area) {
  static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
  const SDL_Vertex* v = list_.verts.data() + it.first;
  if (it.type == Type::Image) {
    if (directOk_ && it.rect.w > 0) {  // a pixel to a pixel: through its coverage
      SDL_Rect part;
      if (!SDL_IntersectRect(&it.rect, &area, &part)) return;
      flush();
      const int pitch = it.text->w;
      const Uint8* mask = it.text->coverage.data() + it.maskAt +
                          static_cast<std::size_t>(part.y - it.rect.y) * static_cast<std::size_t>(pitch) +
                          static_cast<std::size_t>(part.x - it.rect.x);
      maskFill(direct_, part, mask, pitch, it.colour);
      return;
    }
    SDL_RenderGeometry(r_, it.text->texture, v, 4, kIdx, 6);
  } else {
    if (directOk_ && it.colour.a == 255 && std::all_of(v, v + it.count, [](const SDL_Vertex& p) {
          return std::fabs(p.position.x) <= kMaxTriangleCoordinate &&
                 std::fabs(p.position.y) <= kMaxTriangleCoordinate;
        })) {
      flush();
      for (std::uint32_t i = 0; i + 3 <= it.count; i += 3) triangleFill(direct_, area, v + i, it.colour);
      return;
    }
    SDL_SetRenderDrawBlendMode(r_, it.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, nullptr, v, static_cast<int>(it.count), nullptr, 0);
  }
  queued_ = true;
}

}  // namespace desktop
