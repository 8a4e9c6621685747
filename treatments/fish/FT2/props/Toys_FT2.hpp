#pragma once
// The twelve toys of the toy panel, each with the place in the tank it goes to: the left (1) or
// the right (3). The middle place (2) is the little house, which shows whichever toy was chosen.

#include <array>
#include <cstdint>
#include <string_view>

namespace toys_ft2 {
struct Toy {
  std::string_view name;  // the panel's button and the toy picture's label
  std::string_view caption;
  std::uint32_t fill;
  int place;
};
inline constexpr std::array<Toy, 12> TOYS{{
    {"T_toy1", "ball", 0xEF5350, 1},
    {"T_toy2", "duck", 0xFFEE58, 3},
    {"T_toy3", "boat", 0x42A5F5, 1},
    {"T_toy4", "castle", 0xBCAAA4, 1},
    {"T_toy5", "shell", 0xF8BBD0, 1},
    {"T_toy6", "starfish", 0xFFA726, 1},
    {"T_toy7", "submarine", 0xFFD54F, 3},
    {"T_toy8", "treasure", 0x8D6E63, 3},
    {"T_toy9", "diver", 0x26A69A, 3},
    {"T_toy10", "plant", 0x66BB6A, 1},
    {"T_toy11", "anchor", 0x78909C, 3},
    {"T_toy12", "frog", 0x9CCC65, 3},
}};
// The place a toy goes to, 0 for a name that is no toy.
constexpr int placeOf(std::string_view name) {
  for (const Toy& t : TOYS)
    if (t.name == name) return t.place;
  return 0;
}
}  // namespace toys_ft2
