#pragma once
// The twelve toys and twelve foods of the two item panels. An item's name is also the label
// that shows it, in the tray icon, in its drag twin and in the cat's hands. Only the names that
// the treatment tells apart matter to the code; the others are played with as "playrat" or
// drunk as "drinkmilk".

#include <cstdint>
#include <string_view>

struct Item_YCT1 {
  std::string_view name;
  std::string_view caption;
  std::uint32_t color;
};

inline constexpr Item_YCT1 kToys_YCT1[] = {
    {"T_ballon", "balloon", 0xEF5350},  {"T_rattle", "rattle", 0x81D4FA},
    {"T_rat", "toy rat", 0xBDBDBD},     {"T_ball", "ball", 0x66BB6A},
    {"T_yarn", "yarn", 0xBA68C8},       {"T_mouse", "mouse", 0x90A4AE},
    {"T_fish", "fish toy", 0x4DD0E1},   {"T_bell", "bell", 0xFFD54F},
    {"T_feather", "feather", 0xF06292}, {"T_duck", "duck", 0xFFEE58},
    {"T_car", "car", 0x42A5F5},         {"T_drum", "drum", 0xFF8A65},
};

inline constexpr Item_YCT1 kFoods_YCT1[] = {
    {"FD_ice", "ice cream", 0xF8BBD0},   {"FD_candy", "candy", 0xE040FB},
    {"FD_cake", "cake", 0xFFCC80},       {"FD_apple", "apple", 0xE53935},
    {"FD_soup", "soup", 0xFFB74D},       {"FD_milk", "milk", 0xFFFFFF},
    {"FD_juice", "juice", 0xFFA726},     {"FD_water", "water", 0x81D4FA},
    {"FD_shake", "milkshake", 0xF48FB1}, {"FD_cocoa", "cocoa", 0x8D6E63},
    {"FD_tea", "tea", 0xA1887F},         {"FD_lemonade", "lemonade", 0xFFF176},
};

// How the cat takes a food: the pose it shows and the cue that starts with it.
struct FoodWay_YCT1 {
  std::string_view pose;
  std::string_view cue;  // empty: none
};
FoodWay_YCT1 foodWay_YCT1(std::string_view food);
// The pose of the cat playing with a toy.
std::string_view toyPose_YCT1(std::string_view toy);
