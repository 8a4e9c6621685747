#pragma once
// The treatment's props: the drag twins (the search tools with their lens, the close-up's laser
// with its tip, the meal with a look per food), the x-ray picture and its red light, the shock
// gauge, the scissors' tray, the food icon and the foods themselves.

#include <array>
#include <cstdint>
#include <string>

#include "rt/clip.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"

namespace props_bt2 {
// The twelve foods of the food panel: the panel's button names and the icon's and the meal's
// labels. The first five are served in portions.
inline constexpr std::array<PanelChoice, 12> FOODS{{
    {"FD_cookie", "cookie", 0xD7A86E},
    {"FD_cashew", "cashews", 0xF3D9A4},
    {"FD_macaroni", "macaroni", 0xFFD54F},
    {"FD_dessert", "pudding", 0xF8BBD0},
    {"FD_seeds", "seeds", 0xBCAAA4},
    {"FD_apple", "apple", 0xEF5350},
    {"FD_carrot", "carrot", 0xFF9800},
    {"FD_corn", "corn", 0xFFEB3B},
    {"FD_grapes", "grapes", 0x9575CD},
    {"FD_millet", "millet", 0xE6C77A},
    {"FD_berries", "berries", 0xC2185B},
    {"FD_lettuce", "lettuce", 0x9CCC65},
}};
inline constexpr int PORTIONED_FOODS = 5;
bool portioned(const std::string& food);
// A clip of one look that takes presses as a whole: a tool that hides while its twin is held.
rt::Factory pressedAsAWhole(rt::Look look);
}  // namespace props_bt2

// A drag twin: the tool as it rides on the finger. A search tool carries its lens
// `blackpatch` (the round window the x-ray picture shows through); the close-up's laser its tip
// `dghit`, and a second look (2: switched on).
class Twin_BT2 : public rt::Clip {
 public:
  enum class Part { None, Lens, Tip };
  Twin_BT2(std::string caption, std::uint32_t fill, double w, double h, Part part = Part::None);
};

// The meal on the finger: one look per food, labelled like the food's button.
class Meal_BT2 : public rt::Clip {
 public:
  Meal_BT2();
};

// The food icon in the tray: 1 an empty bowl (a press opens the food panel), then a frame per
// food labelled like its button, a portioned food followed by its look with one portion taken.
// Pressed as a whole ("food") at every frame.
class zdfsd_99 : public rt::Clip {
 public:
  zdfsd_99();
};

// The x-ray picture of the budgie, shown only through a search tool's lens: its `head` (1
// plain, 2 the injury in the brain) and its `body` (1 plain, 2 the broken bone).
class XrayBird_BT2 : public rt::Clip {
 public:
  XrayBird_BT2();
};

// A two-look clip standing still at each (the red light: 1 off, 2 on).
class TwoLooks_BT2 : public rt::Clip {
 public:
  TwoLooks_BT2(rt::Look first, rt::Look second);
};

// The shock gauge: 31 frames, filling by ten a shock (1, 11, 21, 31).
class ShockBar_BT2 : public rt::Clip {
 public:
  static constexpr int FULL = 31;
  ShockBar_BT2();
};

// The scissors' tray: 1 away; played from 2 it comes in and stands at 3 with its scissors
// `intray.scissor` (lit by the scene's glow); "goback" (4) takes it away to 6.
class Mc_Tray_118 : public rt::Clip {
 public:
  Mc_Tray_118();
};
