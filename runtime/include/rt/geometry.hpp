#pragma once
// Points, rectangles and 2-D affine matrices in stage units.

#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// No window gives a point that is no number, but a script or a squashed transform can.
inline bool isFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
  bool intersects(const Rect& o) const {
    return x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
  }
  Rect united(const Rect& o) const {
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Maps a point p to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translation, then rotation (degrees, clockwise on screen), then scale, as display objects use.
  static Matrix of(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    double r = rotationDeg * 3.14159265358979323846 / 180.0;
    // Most things never turn: cos(0) is 1 and sin(0) is 0 (of the zero's own sign) exactly.
    double cs = 1, sn = r;
    if (r != 0) {
      cs = std::cos(r);
      sn = std::sin(r);
    }
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (this * o).apply(p) == this->apply(o.apply(p))
  Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  double determinant() const { return a * d - b * c; }
  // A matrix that squashes the plane to a line or a point has no inverse: the zero matrix.
  Matrix inverted() const {
    double det = determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The axis-aligned box around r after this transform.
  Rect mapRect(const Rect& r) const {
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                  apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x);
      t = std::min(t, q.y);
      rr = std::max(rr, q.x);
      bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
  friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace rt
