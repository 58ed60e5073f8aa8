/*
 * Turns rectangles, polygons, strokes and discs into loose triangles. Each shape appends to the
 * caller's list through tri() and leaves what is already there, so one list can gather several
 * shapes. Degenerate input, such as a radius of 0 or fewer than three corners, appends nothing.
 */
#include "geometry_mesh.h"

#include <algorithm>
#include <cmath>

namespace desktop::mesh {

using stage::Point;

namespace {

void tri(Point a, Point b, Point c, Points& out) {
  out.push_back(a);
  out.push_back(b);
  out.push_back(c);
}

// Twice the signed area of triangle oab: positive when it turns clockwise with y pointing down, 0
// when the points are in line.
double cross(Point o, Point a, Point b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether p lies inside or on triangle abc, for abc of positive orientation.
bool inside(Point p, Point a, Point b, Point c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

// Shoelace sum: the corners (0,0), (2,0), (2,3), (0,3) give 0 + 6 + 6 + 0, halved to 6. An empty
// outline gives 0.
double area(std::span<const Point> poly) {
  double s = 0;
  for (std::size_t i = 0, n = poly.size(); i < n; ++i) {
    const Point& p = poly[i];
    const Point& q = poly[(i + 1) % n];
    s += p.x * q.y - q.x * p.y;
  }
  return s / 2;
}

// The renderer's asRectangle() relies on this order, in which the fourth and fifth points repeat
// the first and third.
void rect(const stage::Rect& r, Points& out) {
  Point a{r.x, r.y}, b{r.x + r.w, r.y}, c{r.x + r.w, r.y + r.h}, d{r.x, r.y + r.h};
  tri(a, b, c, out);
  tri(a, c, d, out);
}

void polygon(std::span<const Point> poly, Points& out) {
  if (poly.size() < 3) return;
  // Work on indices in positive orientation; clip one ear at a time.
  std::vector<std::size_t> v(poly.size());
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = i;
  if (area(poly) < 0) std::reverse(v.begin(), v.end());
  // Each pass removes one corner or returns, so the loop ends; n corners give n - 2 triangles.
  while (v.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < v.size() && !clipped; ++i) {
      std::size_t ia = v[(i + v.size() - 1) % v.size()], ib = v[i], ic = v[(i + 1) % v.size()];
      Point a = poly[ia], b = poly[ib], c = poly[ic];
      if (cross(a, b, c) <= 0) continue;  // reflex or flat corner: not an ear
      bool empty = true;
      for (std::size_t j : v)
        if (j != ia && j != ib && j != ic && inside(poly[j], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      tri(a, b, c, out);
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) {
      // A self-intersecting or degenerate outline has no ear left: fan what remains.
      for (std::size_t i = 1; i + 1 < v.size(); ++i) tri(poly[v[0]], poly[v[i]], poly[v[i + 1]], out);
      return;
    }
  }
  tri(poly[v[0]], poly[v[1]], poly[v[2]], out);
}

void disc(Point c, double radius, Points& out) {
  if (radius <= 0) return;
  constexpr int kSteps = 16;
  for (int i = 0; i < kSteps; ++i) {
    double a0 = 2 * M_PI * i / kSteps, a1 = 2 * M_PI * (i + 1) / kSteps;
    tri(c, {c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)},
        {c.x + radius * std::cos(a1), c.y + radius * std::sin(a1)}, out);
  }
}

void line(Point a, Point b, double width, Points& out) {
  double r = width / 2;
  if (r <= 0) return;
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len > 0) {
    // The normal scaled to half the width: from (0,0) to (10,0) at width 4 it is (0,2), so the
    // quad spans y from -2 to 2. A stroke of no length skips this division and is left as its
    // caps.
    double nx = -dy / len * r, ny = dx / len * r;
    Point p{a.x + nx, a.y + ny}, q{b.x + nx, b.y + ny}, s{b.x - nx, b.y - ny}, t{a.x - nx, a.y - ny};
    tri(p, q, s, out);
    tri(p, s, t, out);
  }
  disc(a, r, out);
  disc(b, r, out);
}

// Top and bottom take the corners and the sides only the inner height, so the bands do not
// overlap.
void frame(const stage::Rect& in, double ex, double ey, Points& out) {
  if (ex <= 0 && ey <= 0) return;
  stage::Rect o{in.x - ex, in.y - ey, in.w + 2 * ex, in.h + 2 * ey};
  rect({o.x, o.y, o.w, ey}, out);                   // top
  rect({o.x, in.y + in.h, o.w, ey}, out);           // bottom
  rect({o.x, in.y, ex, in.h}, out);                 // left
  rect({in.x + in.w, in.y, ex, in.h}, out);         // right
}

}  // namespace desktop::mesh
