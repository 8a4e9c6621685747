#pragma once
// The bandage's twelve colours: a button of the colour panel each, and a look of the bandage on
// the paw with the same label.

#include <array>
#include <cstdint>
#include <string_view>

namespace bandage_wct2 {
struct Colour {
  std::string_view name;  // the button's name and the bandage's label
  std::string_view caption;
  std::uint32_t fill;
};
inline constexpr std::uint32_t PLAIN = 0xFFF8E1;  // the bandage before a colour is chosen
inline constexpr std::array<Colour, 12> COLOURS{{
    {"bcolor1", "pink", 0xF48FB1},    {"bcolor2", "blue", 0x90CAF9},
    {"bcolor3", "green", 0xA5D6A7},   {"bcolor4", "yellow", 0xFFF59D},
    {"bcolor5", "orange", 0xFFCC80},  {"bcolor6", "purple", 0xCE93D8},
    {"bcolor7", "red", 0xEF9A9A},     {"bcolor8", "sky", 0x81D4FA},
    {"bcolor9", "mint", 0x80CBC4},    {"bcolor10", "lemon", 0xE6EE9C},
    {"bcolor11", "brown", 0xBCAAA4},  {"bcolor12", "grey", 0xCFD8DC},
}};
}  // namespace bandage_wct2
