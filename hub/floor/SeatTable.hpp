#pragma once
// The floor's seats, in stage units. Seats 1 to 4 form the back row, 5 to 8 the front row;
// seat n is entry n - 1.

#include <array>

#include "rt/geometry.hpp"

inline constexpr std::array<rt::Point, 8> SEAT_TABLE{{
    {459.4, 225.4},
    {553.75, 225.4},
    {648.1, 225.4},
    {742.4, 225.4},
    {413, 359.4},
    {507.35, 359.4},
    {601.7, 359.4},
    {696, 359.4},
}};

// Seat n (1 to 8) of the table, or nullptr for a number outside it.
inline const rt::Point* seatAt(int n) {
  return n >= 1 && n <= int(SEAT_TABLE.size()) ? &SEAT_TABLE[n - 1] : nullptr;
}
