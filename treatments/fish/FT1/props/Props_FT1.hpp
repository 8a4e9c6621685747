#pragma once
// The treatment's props: the medicine dropper with its falling drop and swipe arrow, the monitor
// and the shock machine shown in the close-up, the rate screen with its trace line, the shock
// charge bar and the twelve toys.

#include <array>
#include <string>

#include "rt/clip.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"

namespace props_ft1 {
// The twelve toys of the toy panel: the items' names ("T_toy1") are the labels of the ball
// icon, of its twin and of the toy the fish plays with.
inline constexpr std::array<PanelChoice, 12> toys = {{
    {"T_toy1", "ball", 0xEF5350},
    {"T_toy2", "duck", 0xFFEE58},
    {"T_toy3", "boat", 0x42A5F5},
    {"T_toy4", "star", 0xFFCA28},
    {"T_toy5", "ring", 0xAB47BC},
    {"T_toy6", "shell", 0xF8BBD0},
    {"T_toy7", "castle", 0xBCAAA4},
    {"T_toy8", "car", 0x66BB6A},
    {"T_toy9", "bell", 0xFFD54F},
    {"T_toy10", "cube", 0x26C6DA},
    {"T_toy11", "flower", 0xF06292},
    {"T_toy12", "apple", 0xE53935},
}};
// A captioned tray icon of one look.
rt::Factory icon(const std::string& caption);
}  // namespace props_ft1

// A toy by label: 1 no toy ("pick a toy"), then one frame per toy, named like its item.
class Toy_FT1 : public rt::Clip {
 public:
  explicit Toy_FT1(double size = 44, bool pressable = false);
};

// The medicine dropper over the tank: 1 ready to squeeze, 2 squeezing (its drop falls),
// "blank" nothing.
class MedicineDropper_FT1 : public rt::Clip {
 public:
  MedicineDropper_FT1();
};

// The falling drop: at 5 the fish drinks, at 10 it tells the scene the drop has landed.
class droo_67 : public rt::Clip {
 public:
  static constexpr int DRINKS = 5;
  static constexpr int END = 10;
  droo_67();
};

// The swipe arrow over the dropper: "blank" nothing; played from 2 it shows where to swipe.
class SwipeArrow_FT1 : public rt::Clip {
 public:
  SwipeArrow_FT1();
};

// The rate screen: 1 the rate (`rateTemp`) with its trace line, "blank" an empty screen.
class RateMachine_FT1 : public rt::Clip {
 public:
  RateMachine_FT1();
};

// The trace line, in a loop: from the third reading on it beeps at 5 and is silent at 8.
class heartbeat_line_123 : public rt::Clip {
 public:
  static constexpr int LENGTH = 12;
  heartbeat_line_123();
};

// The shock charge bar: ten frames a shock, 31 in all.
class ShockBar_FT1 : public rt::Clip {
 public:
  ShockBar_FT1();
};
