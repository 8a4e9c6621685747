#pragma once
// Where the fish's marks lie on every picture of it, around its body's centre for a fish 160
// wide (a picture scales them with its width): the tank fish, the close-up fish and the
// close-up's hit areas all read this one table.

#include "rt/geometry.hpp"

namespace fish_marks {
enum class Kind { Spot, Scratch, Cut };
struct Mark {
  const char* name;
  Kind kind;
  double x;
  double y;
};
// On the body.
inline constexpr Mark body[] = {
    {"spot1", Kind::Spot, -30, -20},
    {"spot2", Kind::Spot, 10, -12},
    {"scratch1", Kind::Scratch, -14, 18},
    {"cut1", Kind::Cut, 34, 24},
};
inline constexpr Mark cut = body[3];
// The wing (the top fin) and its spot at the wing's centre.
inline constexpr rt::Point wing{-4, -44};
// A mark's hit area in the close-up, in the mark's own size: a little larger than the mark.
inline constexpr double hitSlack = 1.4;
}  // namespace fish_marks
