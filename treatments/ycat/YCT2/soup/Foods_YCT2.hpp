#pragma once
// The twelve foods of the food panel. A food's instance name is its label in every clip that
// shows it; the emptied vegetable bowl is "blank" followed by that name.

#include <array>
#include <string_view>

namespace foods_yct2 {
struct Food {
  std::string_view name;
  std::string_view caption;
  unsigned color;
};
inline constexpr std::array<Food, 12> kFoods{{
    {"FD_carrot", "carrot", 0xFF8F00},
    {"FD_tomato", "tomato", 0xE53935},
    {"FD_potato", "potato", 0xD7B377},
    {"FD_pumpkin", "pumpkin", 0xF57C00},
    {"FD_pea", "peas", 0x7CB342},
    {"FD_corn", "corn", 0xFDD835},
    {"FD_onion", "onion", 0xE1BEE7},
    {"FD_broccoli", "broccoli", 0x388E3C},
    {"FD_mushroom", "mushroom", 0xBCAAA4},
    {"FD_spinach", "spinach", 0x2E7D32},
    {"FD_beet", "beetroot", 0xAD1457},
    {"FD_cabbage", "cabbage", 0xAED581},
}};
}  // namespace foods_yct2
