#pragma once
// The bandage's colours: a button of the colour panel each, and a look of the bandage on the
// cat with the same label.

#include <array>
#include <cstdint>
#include <string_view>

namespace bandage_wct1 {
struct Colour {
  std::string_view name;  // the button's name and the bandage's label
  std::string_view caption;
  std::uint32_t fill;
};
inline constexpr std::uint32_t PLAIN = 0xFFF8E1;  // the bandage before a colour is chosen
inline constexpr std::array<Colour, 4> COLOURS{{
    {"bcolor1", "pink", 0xF48FB1},
    {"bcolor2", "blue", 0x90CAF9},
    {"bcolor3", "green", 0xA5D6A7},
    {"bcolor4", "yellow", 0xFFF59D},
}};
}  // namespace bandage_wct1
