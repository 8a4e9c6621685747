#pragma once
// The twelve foods of the food panel, each a label of the food icon's frames (and of the twin
// that carries it). A whole food is carried on its plate; a portion food leaves the plate one
// portion short while it is carried (the frame after its own); a food of pieces gives the piece
// pressed (its twin is "D" + the piece's name).

#include <array>
#include <string_view>

#include "treatments/framework/art/OverlayPanel.hpp"

namespace foods_wct2 {
enum class Kind { Whole, Portion, Pieces };
struct Food {
  std::string_view name;  // "FD_apple": the panel's item and the icon's label
  std::string_view caption;
  int frame;  // the icon's frame that shows it
  Kind kind;
  std::string_view piece{};  // a food of pieces: its piece
};
inline constexpr std::array<Food, 12> FOODS{{
    {"FD_sandwich", "sandwich", 2, Kind::Whole},
    {"FD_gems", "jelly sweets", 3, Kind::Pieces, "gems1"},
    {"FD_apple", "apple", 5, Kind::Pieces, "apple1"},
    {"FD_biscuit", "biscuit", 6, Kind::Pieces, "biscuit1"},
    {"FD_whitecookie", "white cookie", 7, Kind::Whole},
    {"FD_cookie", "cookies", 9, Kind::Portion},
    {"FD_pizza", "pizza", 11, Kind::Whole},
    {"FD_potato", "potatoes", 12, Kind::Portion},
    {"FD_chocolate", "chocolate", 14, Kind::Portion},
    {"FD_bread", "bread", 16, Kind::Portion},
    {"FD_mixedfruit", "fruit salad", 18, Kind::Portion},
    {"FD_cake", "cake", 20, Kind::Whole},
}};
inline constexpr int ICON_FRAMES = 20;

// The food panel's buttons, one a food in the table's order.
inline constexpr std::array<PanelChoice, FOODS.size()> FOOD_CHOICES = [] {
  std::array<PanelChoice, FOODS.size()> out{};
  for (std::size_t i = 0; i < FOODS.size(); ++i)
    out[i] = {FOODS[i].name, FOODS[i].caption, 0xFFCC80};
  return out;
}();

constexpr const Food* named(std::string_view name) {
  for (const Food& f : FOODS)
    if (f.name == name) return &f;
  return nullptr;
}
constexpr bool isPortion(std::string_view name) {
  const Food* f = named(name);
  return f && f->kind == Kind::Portion;
}
}  // namespace foods_wct2
