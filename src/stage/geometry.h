// Points, rectangles and affine transforms in stage units (y grows downwards).
#pragma once
#include <cmath>

namespace stage {

// The smaller and the larger of two values, a NaN operand ignored (as std::fmin and std::fmax
// do), written out so that they inline.
inline double lowest(double a, double b) { return b < a || a != a ? b : a; }
inline double highest(double a, double b) { return b > a || a != a ? b : a; }

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  // Overlap with positive area: rectangles that only touch do not overlap.
  bool overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  // Smallest rectangle holding both; an empty operand is ignored.
  Rect united(const Rect& o) const;
};

// Affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after inner: (this * inner)(p) == this(inner(p))
  Matrix operator*(const Matrix& in) const {
    return {a * in.a + c * in.b, b * in.a + d * in.b, a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
  }
  Matrix inverse() const;
  Rect apply(const Rect& r) const;  // bounding box of the four mapped corners
  // Scale, then rotate (degrees, clockwise on screen), then translate.
  static Matrix compose(double x, double y, double sx, double sy, double rotationDeg);
};

inline Rect Rect::united(const Rect& o) const {
  if (o.empty()) return *this;
  if (empty()) return o;
  double l = lowest(x, o.x), t = lowest(y, o.y);
  double r = highest(x + w, o.x + o.w), b = highest(y + h, o.y + o.h);
  return {l, t, r - l, b - t};
}

inline Matrix Matrix::inverse() const {
  double det = a * d - b * c;
  if (det == 0) return {};
  double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

inline Rect Matrix::apply(const Rect& r) const {
  Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.x + r.w, r.y}),
                apply(Point{r.x, r.y + r.h}), apply(Point{r.x + r.w, r.y + r.h})};
  double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
  for (auto& q : p) {
    l = lowest(l, q.x); t = lowest(t, q.y);
    rr = highest(rr, q.x); bb = highest(bb, q.y);
  }
  return {l, t, rr - l, bb - t};
}

inline Matrix Matrix::compose(double x, double y, double sx, double sy, double rotationDeg) {
  double r = rotationDeg * M_PI / 180.0;
  double cs = std::cos(r), sn = std::sin(r);
  return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

}  // namespace stage
