/*
 * Value types for laying out clips and testing where a point falls. A Rect without positive width
 * and height counts as nothing, and a Matrix carries points or whole boxes from one coordinate
 * space to another. Products chain nested spaces, and the inverse takes a point back the other
 * way.
 */
#pragma once
// Points, rectangles and 2D affine matrices of the stage (800 × 480, y down).
#include <algorithm>
#include <cmath>

namespace display {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  // The left and top edges are inside, the right and bottom ones outside: with x 0 and w 10, 0
  // hits and 10 misses, so boxes laid side by side share no point.
  bool contains(Point p) const { return !empty() && p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  // Touching edges do not count as overlap.
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  Rect united(const Rect& o) const {
    // An empty box is left out, or its corner, (0, 0) by default, would stretch the result.
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  Rect intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
};

// | a c tx |
// | b d ty |
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then turns, then moves. At 90 degrees with scale 1, (1, 0) goes to (0, 1); as y
  // points down, positive angles turn clockwise.
  static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    double r = rotationDeg * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }
  // this ∘ o : apply o first, then this.
  Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix inverse() const {
    double det = a * d - b * c;
    // A scale of 0 cannot be undone; the all-zero matrix sends every point to (0, 0) instead of
    // dividing by zero.
    if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Axis-aligned box around the transformed rectangle.
  Rect mapRect(const Rect& r) const {
    if (r.empty()) return {};
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x); t = std::min(t, q.y);
      rr = std::max(rr, q.x); bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
  double rotationDeg() const { return std::atan2(b, a) * 180.0 / M_PI; }
  double scaleX() const { return std::sqrt(a * a + b * b); }
  double scaleY() const { return std::sqrt(c * c + d * d); }
};

}  // namespace display
