#pragma once
// The library's own results, bit for bit, by shorter ways where the inputs allow them: the
// renderer asks for these for every shape of every frame, and a moved pixel is never worth
// the saving, so anything the shorter way cannot settle goes to the library as before.

#include <cmath>
#include <cstdint>

namespace rt::draw {

// std::round: halves away from zero, the sign of a zero kept.
inline double roundHalfAway(double v) {
  constexpr double WHOLE = 4503599627370496.0;       // 2^52: from here on every double is whole
  if (!(std::abs(v) < WHOLE)) return std::round(v);  // also a NaN
  double whole = double(std::int64_t(v));            // toward zero
  double part = v - whole;                           // exact
  if (part >= 0.5) whole += 1;
  if (part <= -0.5) whole -= 1;
  return std::copysign(whole, v);
}

// std::lround.
inline long roundToLong(double v) {
  constexpr double WHOLE = 4503599627370496.0;
  if (!(std::abs(v) < WHOLE)) return std::lround(v);
  return long(roundHalfAway(v));
}

// std::hypot(x, y): where either is a zero, the other's magnitude, as the library defines it.
inline double axisLength(double x, double y) {
  if (y == 0) return std::abs(x);
  if (x == 0) return std::abs(y);
  return std::hypot(x, y);
}

}  // namespace rt::draw
