#pragma once
// The syrup mixing game: the panel with its table of bottles, the glass that takes three of
// them in a fixed order, and the bottle pictures and their drag twins.

#include <string_view>

#include "rt/clip.hpp"

// The seven bottles: the first three pour in this order, the other four are decoys.
struct Bottle_YCT1 {
  std::string_view name;
  std::string_view caption;
  std::uint32_t color;
  bool right;
};
inline constexpr Bottle_YCT1 kBottles_YCT1[] = {
    {"greentube", "green tube", 0x43A047, true},
    {"purpleflask", "purple flask", 0x8E24AA, true},
    {"orangebottle", "orange bottle", 0xFB8C00, true},
    {"pinktube", "pink tube", 0xF06292, false},
    {"yellowtube", "yellow tube", 0xFDD835, false},
    {"redflask", "red flask", 0xE53935, false},
    {"purplebottle", "purple bottle", 0x5E35B1, false},
};

// The mixing panel: closed at 1, opening 2-3, open at 4 ("end"), closing at 5 ("goback"),
// closed at 6 ("miniGameEnd"), which hands back to the scene.
class Mc_Medicine_166 : public rt::Clip {
 public:
  static constexpr int END = 4;
  static constexpr int GOBACK = 5;
  static constexpr int MINI_GAME_END = 6;
  Mc_Medicine_166();
};

// The glass: waits at "drop<bottle>" for the bottle it needs; a pour plays from the label
// named after the bottle to the next waiting frame; the third pour ends the game.
class waterjar_176 : public rt::Clip {
 public:
  static constexpr int DROP_GREEN = 1;
  static constexpr int DROP_PURPLE = 9;
  static constexpr int DROP_ORANGE = 18;
  static constexpr int ORANGE = 19;
  static constexpr int DONE = 33;
  waterjar_176();
};

// A bottle on the table: frame 1 full, frame 2 emptied.
class Bottle_YCT1Picture : public rt::Clip {
 public:
  explicit Bottle_YCT1Picture(const Bottle_YCT1& bottle);
};
// Its drag twin, "D" and the bottle's name.
class BottleTwin_YCT1 : public rt::Clip {
 public:
  explicit BottleTwin_YCT1(const Bottle_YCT1& bottle);
};
