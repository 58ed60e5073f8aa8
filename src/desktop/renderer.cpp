#include "renderer.h"

#include <algorithm>
#include <cmath>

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

void Renderer::draw(const stage::Stage& st, const ExactFit& fit) {
  fit_ = fit;
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, static_cast<Uint8>(st.color >> 16), static_cast<Uint8>(st.color >> 8),
                         static_cast<Uint8>(st.color), 255);
  SDL_RenderClear(r_);
  drawObject(st, fit.matrix(), 1);
}

void Renderer::fillPoints(const Matrix& m, std::uint32_t rgba, double alpha) {
  if (pts_.empty()) return;
  SDL_Color c = colourOf(rgba, alpha);
  verts_.clear();
  for (const Point& p : pts_) {
    Point q = m.apply(p);
    verts_.push_back({{static_cast<float>(q.x), static_cast<float>(q.y)}, c, {0, 0}});
  }
  if (c.a > 0) SDL_RenderGeometry(r_, nullptr, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
  pts_.clear();
}

void Renderer::drawObject(const DisplayObject& o, const Matrix& parent, double alpha) {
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
    fillPoints(m, g.color << 8 | 0xFF, a * std::clamp(g.alpha, 0.0, 1.0));
  }

  std::uint32_t under = 0x000000FF;
  if (box && !own.empty()) {
    under = placeholderColour(o.symbolName().empty() ? o.name() : o.symbolName());
    mesh::rect(own, pts_);
    fillPoints(m, under, a);
  }
  for (const stage::Fill& f : o.fills()) {
    if (f.poly.empty())
      mesh::rect(f.rect, pts_);
    else
      mesh::polygon(f.poly, pts_);
    fillPoints(m, f.rgba, a);
  }
  if (!o.fills().empty()) under = o.fills().front().rgba;

  if (const auto* clip = dynamic_cast<const stage::Clip*>(&o)) {
    // Code-drawn lines lie beneath the clip's children; never thinner than one pixel.
    double minWidth = 1 / std::max(meanScale(m), 1e-9);
    for (const stage::Segment& s : clip->graphics().segments()) {
      mesh::line(s.a, s.b, std::max(s.width, minWidth), pts_);
      fillPoints(m, s.rgb << 8 | 0xFF, a * std::clamp(s.alpha, 0.0, 1.0));
    }
  }
  if (const auto* t = dynamic_cast<const stage::TextField*>(&o)) drawTextField(*t, m, a);

  const std::string& label = !o.caption.empty() ? o.caption : (box ? o.name() : o.caption);
  if (!label.empty() && !own.empty()) drawLabel(label, own, m, under, a);

  if (const auto* c = dynamic_cast<const stage::Container*>(&o))
    for (const auto& k : c->children())
      if (k) drawObject(*k, m, a);
}

void Renderer::drawTextField(const stage::TextField& t, const Matrix& m, double alpha) {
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
  drawImage(*img, {x, b.y + kTextGutter, w, h}, b, m, c);
}

void Renderer::drawLabel(const std::string& text, const Rect& local, const Matrix& m,
                         std::uint32_t under, double alpha) {
  // Labels stand upright in window space at the centre of the object's box. A label too wide or
  // too tall for its box is drawn smaller, down to kMinLabelSize; one that does not fit even so is
  // left out rather than cut, so that no part-word shows.
  double k = std::min(fit_.sx, fit_.sy);
  Rect area = m.apply(local);
  const TextImage* img = nullptr;
  for (double size = kLabelSize; size >= kMinLabelSize; size -= 1) {
    img = text_.get(text, static_cast<int>(std::lround(size * k)));
    if (!img) return;
    if (img->w <= area.w && img->h <= area.h) break;
    img = nullptr;
  }
  if (!img) return;
  Point c = area.centre();
  double lum = 0.299 * (under >> 24 & 0xFF) + 0.587 * (under >> 16 & 0xFF) + 0.114 * (under >> 8 & 0xFF);
  SDL_Color ink = lum > 140 ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
  ink.a = byte(255 * alpha);
  drawImage(*img, {c.x - img->w / 2.0, c.y - img->h / 2.0, double(img->w), double(img->h)}, area,
            Matrix{}, ink);
}

void Renderer::drawImage(const TextImage& img, Rect dst, const Rect& clip, const Matrix& m,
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
  SDL_Vertex vs[4] = {vert(d.x, d.y, u0, v0), vert(d.x + d.w, d.y, u1, v0),
                      vert(d.x + d.w, d.y + d.h, u1, v1), vert(d.x, d.y + d.h, u0, v1)};
  static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, img.texture, vs, 4, kIdx, 6);
}

}  // namespace desktop
