#include "shape_painter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "exact_math.hpp"

namespace rt::draw {

namespace {

// Points per arc so that the straight segments stay within half a pixel of the curve.
int segmentsFor(double radiusPx, double arc) {
  if (radiusPx <= 0.5) return 1;
  double step = std::acos(1.0 - 0.5 / radiusPx);
  return int(std::ceil(arc / std::max(step, 1e-3)));
}

// Segments for a quarter circle, ceil((pi/2) / acos(1 - 0.5/r)), found by comparing the radius
// with the radii where that count steps up, without the library's acos: the count is k while
// the radius is at most 0.5 / (1 - cos(pi / 2k)). 17 stands for more than 16 (what the detail
// of either kind of shape clamps). 0 where the radius lies so near a step that the rounding of
// the library's own sum could fall either way: ask segmentsFor.
constexpr int MOST_QUARTER_SEGMENTS = 16;
int quarterSegments(double radiusPx) {
  static const auto steps = [] {
    std::array<double, MOST_QUARTER_SEGMENTS + 1> r{};
    for (int k = 1; k <= MOST_QUARTER_SEGMENTS; ++k)
      r[std::size_t(k)] = 0.5 / (1.0 - std::cos(std::numbers::pi / (2.0 * k)));
    return r;
  }();
  // Far wider than the library's error, and than that of the steps themselves.
  constexpr double NEAR = 1e-9;
  if (radiusPx <= 0.5) return 1;
  int k = 2;
  while (k <= MOST_QUARTER_SEGMENTS && !(radiusPx <= steps[std::size_t(k)])) ++k;
  double below = steps[std::size_t(k - 1)];
  if (!(radiusPx > below * (1 + NEAR))) return 0;  // also a NaN
  if (k <= MOST_QUARTER_SEGMENTS && !(radiusPx < steps[std::size_t(k)] * (1 - NEAR))) return 0;
  return k;
}

Rect grown(const Rect& box, Point g) {
  Rect r{box.x - g.x, box.y - g.y, box.width + 2 * g.x, box.height + 2 * g.y};
  if (r.width < 0) {
    r.x += r.width / 2;
    r.width = 0;
  }
  if (r.height < 0) {
    r.y += r.height / 2;
    r.height = 0;
  }
  return r;
}

// The radii of the corners of `box` grown by `grow` into `g` (own units): a rounded box's own
// corners, or round corners grown about a box's square ones (a glow's).
Point grownCorners(Shape shape, const Rect& box, const Rect& g, Point grow) {
  double base = shape == Shape::RoundRect ? cornerRadius(box) : 0.0;
  return {std::clamp(base + grow.x, 0.0, g.width / 2),
          std::clamp(base + grow.y, 0.0, g.height / 2)};
}

struct DeviceBox {
  float x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The device box of a local box under an axis-keeping transform, on whole pixels so that
// neighbouring pieces neither overlap nor leave seams.
DeviceBox snappedBox(const Rect& box, const Matrix& m) {
  Rect d = m.mapRect(box);
  return {float(roundHalfAway(d.x)), float(roundHalfAway(d.y)), float(roundHalfAway(d.right())),
          float(roundHalfAway(d.bottom()))};
}

// ceil for the pixel ranges of rows, without the library call. Values far off any screen
// (and NaN from a degenerate transform) are pinned rather than overflowing an int.
int ceilOf(float v) {
  constexpr float FAR = 1e8f;
  v = std::min(FAR, std::max(-FAR, v));  // in this order a NaN becomes -FAR
  int i = int(v);
  return i + (float(i) < v ? 1 : 0);
}

// ceil for values known to lie well within an int.
int ceilNear(double v) {
  int i = int(v);
  return i + (double(i) < v ? 1 : 0);
}

SDL_FPoint toDevice(const Matrix& m, double x, double y) {
  return {float(m.a * x + m.c * y + m.tx), float(m.b * x + m.d * y + m.ty)};
}

}  // namespace

double cornerRadius(const Rect& box) { return std::min(12.0, std::min(box.width, box.height) / 4); }

bool upright(const Matrix& m) { return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9; }

bool keepsAxes(const Matrix& m) {
  constexpr double eps = 1e-9;
  return (std::abs(m.b) < eps && std::abs(m.c) < eps) ||
         (std::abs(m.a) < eps && std::abs(m.d) < eps);
}

const std::vector<Point>& ShapePainter::unitCircle(int points) {
  auto& table = circles_[points];
  if (table.empty()) {
    table.reserve(points);
    for (int i = 0; i < points; ++i) {
      double t = 2 * std::numbers::pi * i / points;
      table.push_back({std::cos(t), std::sin(t)});
    }
  }
  return table;
}

// A whole number of segments a quarter: ceil(ceil(4q) / 4) is ceil(q).
int ShapePainter::ellipseDetail(const Rect& box, const Matrix& m) const {
  double rx = box.width / 2 * axisLength(m.a, m.b);
  double ry = box.height / 2 * axisLength(m.c, m.d);
  double r = std::max(rx, ry);
  int n = 4 * quarterSegments(r);
  if (n == 0) n = (segmentsFor(r, 2 * std::numbers::pi) + 3) / 4 * 4;
  return std::clamp(n, 8, 64);
}

int ShapePainter::cornerDetail(double radiusPx) const {
  int n = quarterSegments(radiusPx);
  if (n == 0) n = segmentsFor(radiusPx, std::numbers::pi / 2);
  return std::clamp(n, 1, 12);
}

void ShapePainter::trace(Shape shape, const Rect& box, Point grow, int detail, bool roundCorners,
                         const Matrix& m, std::vector<SDL_FPoint>& out) {
  out.clear();
  Rect g = grown(box, grow);
  if (shape == Shape::Ellipse) {
    double cx = g.x + g.width / 2, cy = g.y + g.height / 2, rx = g.width / 2, ry = g.height / 2;
    for (const Point& u : unitCircle(detail))
      out.push_back(toDevice(m, cx + rx * u.x, cy + ry * u.y));
    return;
  }
  if (shape == Shape::Rect && !roundCorners) {
    out.push_back(toDevice(m, g.x, g.y));
    out.push_back(toDevice(m, g.right(), g.y));
    out.push_back(toDevice(m, g.right(), g.bottom()));
    out.push_back(toDevice(m, g.x, g.bottom()));
    return;
  }
  // Rounded corners: `detail` segments a quarter, clockwise from the top-left corner.
  const Point r = grownCorners(shape, box, g, grow);
  const double rx = r.x, ry = r.y;
  const auto& circle = unitCircle(4 * detail);
  const Point centres[4] = {{g.x + rx, g.y + ry},
                            {g.right() - rx, g.y + ry},
                            {g.right() - rx, g.bottom() - ry},
                            {g.x + rx, g.bottom() - ry}};
  const int quarterOf[4] = {2, 3, 0, 1};  // the circle's quarters run from the +x axis, clockwise
  for (int corner = 0; corner < 4; ++corner) {
    int first = quarterOf[corner] * detail;
    for (int j = 0; j <= detail; ++j) {
      const Point& u = circle[(first + j) % circle.size()];
      out.push_back(toDevice(m, centres[corner].x + rx * u.x, centres[corner].y + ry * u.y));
    }
  }
}

void ShapePainter::deviceRect(float x0, float y0, float x1, float y1, SDL_Color color) {
  if (x1 <= x0 || y1 <= y0) return;
  if (spans_) {
    batch_.rect(x0, y0, x1, y1, color);
    return;
  }
  batch_.useColor(color);
  batch_.axisQuad(x0, y0, x1, y1, color);
}

void ShapePainter::scan(const std::vector<SDL_FPoint>& p, Rows& rows) const {
  rows.clear();
  if (p.size() < 3) return;
  float top = p[0].y, bottom = p[0].y;
  for (const auto& q : p) {
    top = std::min(top, q.y);
    bottom = std::max(bottom, q.y);
  }
  // Rows whose centre lies within the polygon's height, on the output.
  int r0 = std::max(0, ceilOf(top - 0.5f));
  int r1 = std::min(viewHeight_, ceilOf(bottom - 0.5f));
  if (r1 <= r0) return;
  int n = r1 - r0;
  low_.assign(std::size_t(n), std::numeric_limits<float>::max());
  high_.assign(std::size_t(n), std::numeric_limits<float>::lowest());
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {  // the edge from p[j] to p[i]
    const SDL_FPoint& a = p[j];
    const SDL_FPoint& b = p[i];
    if (a.y == b.y) continue;
    int e0 = std::max(r0, ceilOf(std::min(a.y, b.y) - 0.5f));
    int e1 = std::min(r1, ceilOf(std::max(a.y, b.y) - 0.5f));
    if (e1 <= e0) continue;  // between two row centres: most edges of a small curve
    float slope = (b.x - a.x) / (b.y - a.y);
    for (int y = e0; y < e1; ++y) {
      float x = a.x + (float(y) + 0.5f - a.y) * slope;
      auto k = std::size_t(y - r0);
      low_[k] = std::min(low_[k], x);
      high_[k] = std::max(high_[k], x);
    }
  }
  rows.reset(r0, n);
  int* from = rows.from.data();
  int* to = rows.to.data();
  const int width = viewWidth_;
  for (std::size_t k = 0; k < std::size_t(n); ++k) {
    // Pixels whose centre lies inside: columns from ceil(low - 0.5) up to ceil(high - 0.5).
    float lo = low_[k], hi = high_[k];
    int f = std::clamp(ceilOf(lo - 0.5f), 0, width), t = std::clamp(ceilOf(hi - 0.5f), 0, width);
    bool none = lo > hi;  // no edge crossed the row's centre
    from[k] = none ? 0 : f;
    to[k] = none ? 0 : t;
  }
}

namespace {

// An ellipse in device pixels: its centre plus L (cos t, sin t), L a transform's linear part
// scaled by the radii. A device offset (dx, dy) lies inside when |L^-1 (dx, dy)| <= 1, which
// for a row's dy gives dx = (xy dy +- |det L| sqrt(yy - dy^2)) / yy, with xy and yy from L L^T.
struct DeviceEllipse {
  double lyx, lyy;         // how far down the ends of the local axes reach
  double yy, xy, det;      // L L^T and |det L|
  double half, halfWidth;  // half its height and width
  double lean, widthPer;

  DeviceEllipse(const Matrix& m, double rx, double ry) {
    const double lxx = m.a * rx, lxy = m.c * ry;
    lyx = m.b * rx;
    lyy = m.d * ry;
    yy = lyx * lyx + lyy * lyy;
    xy = lxx * lyx + lxy * lyy;
    det = std::abs(lxx * lyy - lxy * lyx);
    half = std::sqrt(yy);
    halfWidth = std::sqrt(lxx * lxx + lxy * lxy);
    lean = yy > 0 ? xy / yy : 0;
    widthPer = yy > 0 ? det / yy : 0;
  }
  // Whether it has an inside at all.
  bool solid() const { return yy > 0 && det > 0 && std::isfinite(yy) && std::isfinite(xy); }
  // Whether, about centre c, all its rows' ends lie well within an int (never for no number).
  bool near(Point c) const {
    constexpr double FAR = 1e8;
    return std::abs(c.x) + halfWidth < FAR && std::abs(c.y) + half < FAR;
  }
  // The rows whose centre lies within it, about a centre at height cy.
  int firstRow(double cy) const { return ceilNear(cy - half - 0.5); }
  int endRow(double cy) const { return ceilNear(cy + half - 0.5); }
  // Widens [from, to) to the columns of row y whose centre lies inside: from ceil(left end -
  // 0.5) up to ceil(right end - 0.5).
  void widen(Point c, int y, int& from, int& to) const {
    double dy = double(y) + 0.5 - c.y;
    double mid = c.x - 0.5 + lean * dy, reach = widthPer * std::sqrt(std::max(0.0, yy - dy * dy));
    from = std::min(from, ceilNear(mid - reach));
    to = std::max(to, ceilNear(mid + reach));
  }
};

}  // namespace

bool ShapePainter::ellipseRows(const Rect& box, const Matrix& m, Rows& rows) const {
  rows.clear();
  const DeviceEllipse e(m, box.width / 2, box.height / 2);
  if (!e.solid()) return true;
  const Point c = m.apply(box.center());
  if (!e.near(c)) return false;
  int r0 = std::max(0, e.firstRow(c.y)), r1 = std::min(viewHeight_, e.endRow(c.y));
  if (r1 <= r0) return true;
  rows.reset(r0, r1 - r0);
  int* fromOf = rows.from.data();
  int* toOf = rows.to.data();
  const int width = viewWidth_;
  for (int y = r0; y < r1; ++y) {
    int from = std::numeric_limits<int>::max(), to = std::numeric_limits<int>::min();
    e.widen(c, y, from, to);
    fromOf[y - r0] = std::clamp(from, 0, width);
    toOf[y - r0] = std::clamp(to, 0, width);
  }
  return true;
}

bool ShapePainter::roundRows(const Rect& g, double rx, double ry, const Matrix& m,
                             Rows& rows) const {
  rows.clear();
  // The box is the union of its four corner ellipses and its four straight sides. Each row's
  // ends lie on one of those pieces, and every piece lies inside: each end is the least (the
  // greatest) of what the pieces crossing the row give.
  const DeviceEllipse e(m, rx, ry);
  if (!e.solid()) return true;
  const double left = g.x, right = g.right(), top = g.y, bottom = g.bottom();
  auto at = [&](double x, double y) { return m.apply({x, y}); };
  const Point centres[4] = {at(left + rx, top + ry), at(right - rx, top + ry),
                            at(right - rx, bottom - ry), at(left + rx, bottom - ry)};
  const Point sides[4][2] = {{at(left + rx, top), at(right - rx, top)},
                             {at(right, top + ry), at(right, bottom - ry)},
                             {at(right - rx, bottom), at(left + rx, bottom)},
                             {at(left, bottom - ry), at(left, top + ry)}};
  double high = centres[0].y, low = centres[0].y;
  bool near = true;
  for (const Point& c : centres) {
    high = std::min(high, c.y);
    low = std::max(low, c.y);
    near = near && e.near(c);
  }
  if (!near) return false;
  int r0 = std::max(0, e.firstRow(high)), r1 = std::min(viewHeight_, e.endRow(low));
  if (r1 <= r0) return true;
  rows.reset(r0, r1 - r0);
  int* fromOf = rows.from.data();
  int* toOf = rows.to.data();
  std::fill(fromOf, fromOf + (r1 - r0), std::numeric_limits<int>::max());
  std::fill(toOf, toOf + (r1 - r0), std::numeric_limits<int>::min());
  // A corner's ellipse is needed only over the rows of its own quarter: from one side's end
  // to the next one's, and out to the ellipse's top or bottom when that lies in the quarter.
  const int quarterX[4] = {-1, 1, 1, -1}, quarterY[4] = {-1, -1, 1, 1};
  for (int k = 0; k < 4; ++k) {
    const Point& c = centres[k];
    double y0 = sides[(k + 3) % 4][1].y, y1 = sides[k][0].y;
    double above = std::min(y0, y1), below = std::max(y0, y1);
    int e0 = std::max(r0, ceilNear(above - 0.5)), e1 = std::min(r1, ceilNear(below - 0.5));
    if (e.lyx * quarterX[k] <= 0 && e.lyy * quarterY[k] <= 0) e0 = std::max(r0, e.firstRow(c.y));
    if (e.lyx * quarterX[k] >= 0 && e.lyy * quarterY[k] >= 0) e1 = std::min(r1, e.endRow(c.y));
    for (int y = e0; y < e1; ++y) e.widen(c, y, fromOf[y - r0], toOf[y - r0]);
  }
  for (const auto& side : sides) {
    const Point &a = side[0], &b = side[1];
    if (a.y == b.y) continue;  // ends on the corners' curves, which the ellipses give
    int e0 = std::max(r0, ceilNear(std::min(a.y, b.y) - 0.5));
    int e1 = std::min(r1, ceilNear(std::max(a.y, b.y) - 0.5));
    const double slope = (b.x - a.x) / (b.y - a.y);
    for (int y = e0; y < e1; ++y) {
      int x = ceilNear(a.x - 0.5 + (double(y) + 0.5 - a.y) * slope);
      fromOf[y - r0] = std::min(fromOf[y - r0], x);
      toOf[y - r0] = std::max(toOf[y - r0], x);
    }
  }
  const int width = viewWidth_;
  for (int y = r0; y < r1; ++y) {
    bool none = fromOf[y - r0] > toOf[y - r0];  // a row no piece reached, by a hair
    fromOf[y - r0] = none ? 0 : std::clamp(fromOf[y - r0], 0, width);
    toOf[y - r0] = none ? 0 : std::clamp(toOf[y - r0], 0, width);
  }
  return true;
}

bool ShapePainter::boxRows(const Rect& g, const Matrix& m, Rows& rows) const {
  rows.clear();
  // The box is where two strips cross: the one between its top and bottom sides and the one
  // between its left and right sides. A strip gives each row a range of columns (unless it
  // lies level, along the rows); the row's own range is where the two overlap.
  const Point p = m.apply({g.x, g.y});
  const Point u{m.a * g.width, m.b * g.width}, v{m.c * g.height, m.d * g.height};
  constexpr double FAR = 1e8;
  if (!(std::abs(p.x) + std::abs(u.x) + std::abs(v.x) < FAR &&
        std::abs(p.y) + std::abs(u.y) + std::abs(v.y) < FAR)) {
    return false;
  }
  if (u.x * v.y - u.y * v.x == 0) return true;  // flat
  const double top = p.y + std::min(0.0, u.y) + std::min(0.0, v.y);
  const double bottom = p.y + std::max(0.0, u.y) + std::max(0.0, v.y);
  int r0 = std::max(0, ceilNear(top - 0.5)), r1 = std::min(viewHeight_, ceilNear(bottom - 0.5));
  if (r1 <= r0) return true;
  // A strip along w, the other side s across it: at a row centre dy below p, its columns run
  // from p.x + dy w.x / w.y to that plus s.x - s.y w.x / w.y.
  struct Strip {
    double lean = 0, low = -2 * FAR, high = 2 * FAR;
    bool level = true;  // along the rows: no bound on the columns
  };
  auto strip = [](Point w, Point s) {
    Strip t;
    if (std::abs(w.y) <= 1e-12 * std::abs(w.x)) return t;
    t.level = false;
    t.lean = w.x / w.y;
    double across = s.x - s.y * t.lean;
    t.low = std::min(0.0, across);
    t.high = std::max(0.0, across);
    return t;
  };
  const Strip a = strip(u, v), b = strip(v, u);
  if (a.level && b.level) return true;  // as flat as makes no difference
  rows.reset(r0, r1 - r0);
  int* fromOf = rows.from.data();
  int* toOf = rows.to.data();
  const double width = viewWidth_, left = p.x - 0.5;
  for (int y = r0; y < r1; ++y) {
    double dy = double(y) + 0.5 - p.y, xa = left + dy * a.lean, xb = left + dy * b.lean;
    double from = std::max(xa + a.low, xb + b.low), to = std::min(xa + a.high, xb + b.high);
    // Columns whose centre lies inside: from ceil(from) up to ceil(to), none where a tip's
    // rounding crosses them.
    int f = ceilNear(std::max(0.0, std::min(width, from)));
    int t = ceilNear(std::max(0.0, std::min(width, to)));
    fromOf[y - r0] = f;
    toOf[y - r0] = std::max(f, t);
  }
  return true;
}

void ShapePainter::turnedRows(Shape shape, const Rect& box, Point grow, bool roundCorners,
                              const Matrix& m, std::vector<SDL_FPoint>& points, Rows& rows) {
  Rect g = grown(box, grow);
  const Point r = grownCorners(shape, box, g, grow);
  const double rx = r.x, ry = r.y;
  bool round = (shape == Shape::RoundRect || roundCorners) && rx > 0 && ry > 0;
  if (shape == Shape::Ellipse ? ellipseRows(g, m, rows)
      : round                 ? roundRows(g, rx, ry, m, rows)
                              : boxRows(g, m, rows)) {
    return;
  }
  // Far off any screen: a polygon, which scan keeps within bounds.
  double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
  int detail = shape == Shape::Ellipse ? ellipseDetail(g, m)
               : round                 ? cornerDetail(std::max(rx, ry) * scale)
                                       : 1;
  trace(round || shape == Shape::Ellipse ? shape : Shape::Rect, box, grow, detail,
        round && roundCorners, m, points);
  scan(points, rows);
}

void ShapePainter::uprightRows(const Rect& d, double rx, double ry, Rows& rows) const {
  rows.clear();
  int r0 = std::max(0, ceilOf(float(d.y - 0.5)));
  int r1 = std::min(viewHeight_, ceilOf(float(d.bottom() - 0.5)));
  if (r1 <= r0 || d.width <= 0) return;
  rows.reset(r0, r1 - r0);
  int* fromOf = rows.from.data();
  int* toOf = rows.to.data();
  // In floats from here: a row's ends are whole pixels anyway.
  const float left = float(d.x) - 0.5f, right = float(d.right()) - 0.5f;
  const float top = float(d.y + ry), bottom = float(d.bottom() - ry);
  const float frx = float(rx), invRy = ry > 0 ? float(1.0 / ry) : 0.0f;
  const int width = viewWidth_;
  auto put = [&](int y, float inset) {
    auto k = std::size_t(y - r0);
    int from = ceilOf(left + inset), to = ceilOf(right - inset);
    fromOf[k] = from < 0 ? 0 : from > width ? width : from;
    toOf[k] = to < 0 ? 0 : to > width ? width : to;
  };
  // How far the corner's curve lies inside the box at t (0 at the straight edge, 1 at the
  // corner's far end).
  auto inset = [&](float t) {
    return t > 0 ? frx * (1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t))) : 0.0f;
  };
  auto centre = [](int y) { return float(y) + 0.5f; };
  int y = r0;
  for (; y < r1 && centre(y) < top; ++y) put(y, inset((top - centre(y)) * invRy));
  if (y < r1 && centre(y) <= bottom) {
    // Between the corners every row is the same.
    put(y, 0.0f);
    int from = fromOf[y - r0], to = toOf[y - r0];
    for (++y; y < r1 && centre(y) <= bottom; ++y) {
      fromOf[y - r0] = from;
      toOf[y - r0] = to;
    }
  }
  for (; y < r1; ++y) put(y, inset((centre(y) - bottom) * invRy));
}

void ShapePainter::uprightRows(Shape shape, const Rect& box, Point grow, bool roundCorners,
                               const Matrix& m, Rows& rows) const {
  Rect g = grown(box, grow);
  Rect d = m.mapRect(g);
  double sx = std::abs(m.a), sy = std::abs(m.d);
  double rx = 0, ry = 0;
  if (shape == Shape::Ellipse) {
    rx = d.width / 2;
    ry = d.height / 2;
  } else if (shape == Shape::RoundRect || roundCorners) {
    const Point r = grownCorners(shape, box, g, grow);
    rx = r.x * sx;
    ry = r.y * sy;
  }
  if (rx <= 0 || ry <= 0) rx = ry = 0;
  uprightRows(d, rx, ry, rows);
}

void ShapePainter::erodeRows(const Rows& in, int wx, int wy, Rows& out) {
  out.clear();
  int n = in.size() - 2 * wy;
  if (n <= 0) return;
  out.reset(in.first + wy, n);
  const int* inFrom = in.from.data();
  const int* inTo = in.to.data();
  int* outFrom = out.from.data();
  int* outTo = out.to.data();
  if (wy == 1) {  // the usual outline: three rows at a time, in a loop the compiler widens
    for (int k = 0; k < n; ++k) {
      outFrom[k] = std::max(std::max(inFrom[k], inFrom[k + 1]), inFrom[k + 2]) + wx;
      outTo[k] = std::min(std::min(inTo[k], inTo[k + 1]), inTo[k + 2]) - wx;
    }
    return;
  }
  for (int k = 0; k < n; ++k) {
    int from = inFrom[k], to = inTo[k];
    for (int j = k + 1; j <= k + 2 * wy; ++j) {
      from = std::max(from, inFrom[j]);
      to = std::min(to, inTo[j]);
    }
    outFrom[k] = from + wx;
    outTo[k] = to - wx;
  }
}

// Rows only ever go out as spans, straight to the batch.
void ShapePainter::fillRows(const Rows& rows, SDL_Color color) {
  const int n = rows.size(), first = rows.first;
  VertexBatch::PixelWriter out = batch_.pixels(color, std::size_t(n));
  const int* fromOf = rows.from.data();
  const int* toOf = rows.to.data();
  for (int k = 0; k < n; ++k) {
    if (toOf[k] > fromOf[k]) out.row(fromOf[k], toOf[k], first + k);
  }
  batch_.done(out);
}

void ShapePainter::bandRows(const Rows& outer, const Rows& inner, SDL_Color color) {
  // Left parts first, then right parts, then whole rows, so that runs of equal spans merge
  // into tall rectangles. Left parts go to the batch as they come; where each row's right part
  // starts is kept for a second pass, which hands the right parts.
  wholeRows_.clear();
  const int n = outer.size(), first = outer.first;
  const int innerRows = inner.size(), innerFirst = inner.first;
  if (rightFrom_.size() < std::size_t(n)) rightFrom_.resize(std::size_t(n));
  int* rightFrom = rightFrom_.data();
  VertexBatch::PixelWriter out = batch_.pixels(color, 2 * std::size_t(n));
  PixelRects::Writer whole = wholeRows_.writer(std::size_t(n));
  const int* outerFrom = outer.from.data();
  const int* outerTo = outer.to.data();
  const int* innerFrom = inner.from.data();
  const int* innerTo = inner.to.data();
  for (int k = 0; k < n; ++k) {
    int y = first + k;
    int from = outerFrom[k], to = outerTo[k];
    rightFrom[k] = to;  // no right part unless the row has a hole
    if (to <= from) continue;
    int i = y - innerFirst;
    int holeFrom = 0, holeTo = 0;
    if (i >= 0 && i < innerRows) {
      holeFrom = std::max(from, innerFrom[i]);
      holeTo = std::min(to, innerTo[i]);
    }
    if (holeTo <= holeFrom) {
      whole.row(from, to, y);
      continue;
    }
    if (holeFrom > from) out.row(from, holeFrom, y);
    rightFrom[k] = holeTo;
  }
  for (int k = 0; k < n; ++k) {
    if (outerTo[k] > rightFrom[k]) out.row(rightFrom[k], outerTo[k], first + k);
  }
  wholeRows_.done(whole);
  for (const PixelRect& r : wholeRows_.all()) out.add(r.x0, r.x1, r.y0, r.y1);
  batch_.done(out);
}

void ShapePainter::fill(Shape shape, const Rect& box, const Matrix& m, SDL_Color color) {
  if (shape == Shape::None || color.a == 0 || box.width <= 0 || box.height <= 0) return;
  bool axes = keepsAxes(m);
  if (shape == Shape::Rect && axes) {
    DeviceBox d = snappedBox(box, m);
    deviceRect(d.x0, d.y0, d.x1, d.y1, color);
    return;
  }
  if (spans_) {
    if (upright(m)) {
      uprightRows(shape, box, {0, 0}, false, m, outerRows_);
      outerEdge_.shape = Shape::None;
      traced_ = {shape, box, m};
    } else {
      turnedRows(shape, box, {0, 0}, false, m, outer_, outerRows_);
      outerEdge_.shape = Shape::None;
      traced_ = {shape, box, m};
    }
    fillRows(outerRows_, color);
    return;
  }
  if (shape == Shape::RoundRect && axes) {
    // Three upright rectangles and four corner fans: small triangles fill fast in software.
    DeviceBox d = snappedBox(box, m);
    if (d.empty()) return;
    double r = cornerRadius(box);
    float rx = std::min(float(std::round(r * (std::abs(m.a) + std::abs(m.c)))), (d.x1 - d.x0) / 2);
    float ry = std::min(float(std::round(r * (std::abs(m.b) + std::abs(m.d)))), (d.y1 - d.y0) / 2);
    deviceRect(d.x0 + rx, d.y0, d.x1 - rx, d.y1, color);
    deviceRect(d.x0, d.y0 + ry, d.x0 + rx, d.y1 - ry, color);
    deviceRect(d.x1 - rx, d.y0 + ry, d.x1, d.y1 - ry, color);
    if (rx <= 0 || ry <= 0) return;
    int n = cornerDetail(std::max(rx, ry));
    const auto& circle = unitCircle(4 * n);
    const float cx[4] = {d.x1 - rx, d.x0 + rx, d.x0 + rx,
                         d.x1 - rx};  // quarters 0..3 from +x, clockwise
    const float cy[4] = {d.y1 - ry, d.y1 - ry, d.y0 + ry, d.y0 + ry};
    batch_.useColor(color);
    for (int q = 0; q < 4; ++q) {
      int centre = batch_.vertex(cx[q], cy[q], color);
      for (int j = 0; j <= n; ++j) {
        const Point& u = circle[(q * n + j) % circle.size()];
        batch_.vertex(float(cx[q] + rx * u.x), float(cy[q] + ry * u.y), color);
      }
      for (int j = 0; j < n; ++j) batch_.triangle(centre, centre + 1 + j, centre + 2 + j);
    }
    return;
  }
  int detail = shape == Shape::Ellipse
                   ? ellipseDetail(box, m)
                   : cornerDetail(cornerRadius(box) * std::sqrt(std::abs(m.a * m.d - m.b * m.c)));
  trace(shape, box, {0, 0}, detail, false, m, outer_);
  batch_.useColor(color);
  if (outer_.size() == 4) {
    int i = batch_.vertex(outer_[0].x, outer_[0].y, color);
    for (int k = 1; k < 4; ++k) batch_.vertex(outer_[k].x, outer_[k].y, color);
    batch_.triangle(i, i + 1, i + 2);
    batch_.triangle(i, i + 2, i + 3);
    return;
  }
  SDL_FPoint c = toDevice(m, box.x + box.width / 2, box.y + box.height / 2);
  int centre = batch_.vertex(c.x, c.y, color);
  int n = int(outer_.size());
  for (const auto& p : outer_) batch_.vertex(p.x, p.y, color);
  for (int k = 0; k < n; ++k) batch_.triangle(centre, centre + 1 + k, centre + 1 + (k + 1) % n);
}

template <class MakeOuter, class MakeInner>
void ShapePainter::edgeRows(const Edge& outer, const Edge& inner, MakeOuter&& makeOuter,
                            MakeInner&& makeInner) {
  // An outer glow's layers go outwards, an inner glow's inwards: either the last outer edge is
  // this inner one, or the last inner edge is this outer one.
  if ((outerEdge_.shape != Shape::None && outerEdge_ == inner) ||
      (innerEdge_.shape != Shape::None && innerEdge_ == outer)) {
    std::swap(outerRows_, innerRows_);
    std::swap(outerEdge_, innerEdge_);
  }
  if (!(outerEdge_.shape != Shape::None && outerEdge_ == outer)) {
    makeOuter();
    outerEdge_ = outer;
  }
  if (!(innerEdge_.shape != Shape::None && innerEdge_ == inner)) {
    makeInner();
    innerEdge_ = inner;
  }
}

void ShapePainter::band(Shape shape, const Rect& box, const Matrix& m, Point outer, Point inner,
                        SDL_Color color) {
  if (shape == Shape::None || color.a == 0) return;
  bool outward = outer.x > 0 || outer.y > 0;
  if (shape == Shape::Rect && !outward && keepsAxes(m)) {
    DeviceBox o = snappedBox(grown(box, outer), m);
    DeviceBox i = snappedBox(grown(box, inner), m);
    if (o.empty()) return;
    if (i.empty()) {
      deviceRect(o.x0, o.y0, o.x1, o.y1, color);
      return;
    }
    deviceRect(o.x0, o.y0, o.x1, i.y0, color);
    deviceRect(o.x0, i.y1, o.x1, o.y1, color);
    deviceRect(o.x0, i.y0, i.x0, i.y1, color);
    deviceRect(i.x1, i.y0, o.x1, i.y1, color);
    return;
  }
  bool roundCorners = shape == Shape::Rect && outward;
  if (spans_ && upright(m)) {
    bool fromOwnEdge = !roundCorners && outer.x == 0 && outer.y == 0;
    if (fromOwnEdge && sameAsTraced(shape, box, m)) {
      // An outline just after the fill: the fill's rows, worn down by the outline's width.
      int wx = std::max(1, int(roundToLong(-inner.x * std::abs(m.a))));
      int wy = std::max(1, int(roundToLong(-inner.y * std::abs(m.d))));
      traced_.shape = Shape::None;
      erodeRows(outerRows_, wx, wy, innerRows_);
      innerEdge_.shape = Shape::None;
      bandRows(outerRows_, innerRows_, color);
      return;
    }
    traced_.shape = Shape::None;
    edgeRows(
        {shape, box, outer, roundCorners, m}, {shape, box, inner, roundCorners, m},
        [&] { uprightRows(shape, box, outer, roundCorners, m, outerRows_); },
        [&] { uprightRows(shape, box, inner, roundCorners, m, innerRows_); });
    bandRows(outerRows_, innerRows_, color);
    return;
  }
  if (spans_) {
    // An outline just after the fill has the same outer edge: the fill's rows are still in
    // outerRows_.
    bool fromOwnEdge = !roundCorners && outer.x == 0 && outer.y == 0;
    auto makeOuter = [&] { turnedRows(shape, box, outer, roundCorners, m, outer_, outerRows_); };
    auto makeInner = [&] { turnedRows(shape, box, inner, roundCorners, m, inner_, innerRows_); };
    if (fromOwnEdge && sameAsTraced(shape, box, m)) {
      traced_.shape = Shape::None;
      makeInner();
      innerEdge_.shape = Shape::None;
    } else {
      traced_.shape = Shape::None;
      edgeRows({shape, box, outer, roundCorners, m}, {shape, box, inner, roundCorners, m},
               makeOuter, makeInner);
    }
    bandRows(outerRows_, innerRows_, color);
    return;
  }
  Rect big = grown(box, outer);
  double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
  int detail = 1;
  if (shape == Shape::Ellipse) {
    detail = ellipseDetail(big, m);
  } else if (shape == Shape::RoundRect || roundCorners) {
    double base = shape == Shape::RoundRect ? cornerRadius(box) : 0.0;
    detail = cornerDetail((base + std::max(outer.x, outer.y)) * scale);
  }
  trace(shape, box, outer, detail, roundCorners, m, outer_);
  trace(shape, box, inner, detail, roundCorners, m, inner_);
  batch_.useColor(color);
  int n = int(outer_.size());
  int first = batch_.vertex(outer_[0].x, outer_[0].y, color);
  for (int k = 1; k < n; ++k) batch_.vertex(outer_[k].x, outer_[k].y, color);
  for (int k = 0; k < n; ++k) batch_.vertex(inner_[k].x, inner_[k].y, color);
  for (int k = 0; k < n; ++k) {
    int o0 = first + k, o1 = first + (k + 1) % n, i0 = o0 + n, i1 = o1 + n;
    batch_.triangle(o0, o1, i1);
    batch_.triangle(o0, i1, i0);
  }
}

void ShapePainter::deviceImage(SDL_Texture* texture, float x, float y, int width, int height,
                               SDL_Color color) {
  if (!texture || color.a == 0 || width <= 0 || height <= 0) return;
  batch_.use(texture, SDL_BLENDMODE_BLEND);
  float x0 = std::round(x), y0 = std::round(y);
  batch_.axisQuad(x0, y0, x0 + float(width), y0 + float(height), color, 0, 0, 1, 1);
}

void ShapePainter::image(SDL_Texture* texture, const Rect& box, const Matrix& m, SDL_Color color) {
  if (!texture || color.a == 0 || box.width <= 0 || box.height <= 0) return;
  batch_.use(texture, SDL_BLENDMODE_BLEND);
  if (std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9) {
    SDL_FPoint p0 = toDevice(m, box.x, box.y), p1 = toDevice(m, box.right(), box.bottom());
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (p1.x < p0.x) std::swap(p0.x, p1.x), std::swap(u0, u1);
    if (p1.y < p0.y) std::swap(p0.y, p1.y), std::swap(v0, v1);
    // Whole pixels keep text crisp: the software renderer samples the nearest texel.
    float w = std::round(p1.x - p0.x), h = std::round(p1.y - p0.y);
    float x0 = std::round(p0.x), y0 = std::round(p0.y);
    batch_.axisQuad(x0, y0, x0 + w, y0 + h, color, u0, v0, u1, v1);
    return;
  }
  SDL_FPoint p[4] = {toDevice(m, box.x, box.y), toDevice(m, box.right(), box.y),
                     toDevice(m, box.right(), box.bottom()), toDevice(m, box.x, box.bottom())};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  int i = batch_.vertex(p[0].x, p[0].y, color, uv[0][0], uv[0][1]);
  for (int k = 1; k < 4; ++k) batch_.vertex(p[k].x, p[k].y, color, uv[k][0], uv[k][1]);
  batch_.triangle(i, i + 1, i + 2);
  batch_.triangle(i, i + 2, i + 3);
}

}  // namespace rt::draw
