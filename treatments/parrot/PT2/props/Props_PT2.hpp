#pragma once
// The treatment's props: the tray icons, the food icon with its twelve foods, the syringe and
// its swipe arrow, and the dustbins with the clip falling in.

#include <array>
#include <cstdint>
#include <string>

#include "rt/clip.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"
#include "treatments/framework/art/SwipeArrow.hpp"

namespace props_pt2 {
// The twelve foods: the food panel's items ("FD_apple"), the food icon's labels, the eating
// pose's labels; the icon's child and its twin are named after the word ("apple1", "Dapple1").
inline constexpr std::array<PanelChoice, 12> FOODS{{
    {"FD_apple", "apple", 0xEF5350},
    {"FD_banana", "banana", 0xFFEB3B},
    {"FD_candies", "sweets", 0xF48FB1},
    {"FD_cherry", "cherry", 0xE57373},
    {"FD_chilli", "chilli", 0xFF7043},
    {"FD_chocolate", "chocolate", 0xA1887F},
    {"FD_guava", "guava", 0x9CCC65},
    {"FD_mango", "mango", 0xFFB300},
    {"FD_orange", "orange", 0xFB8C00},
    {"FD_pomegranate", "pomegranate", 0xF06292},
    {"FD_seeds", "seeds", 0xBCAAA4},
    {"FD_tomato", "tomato", 0xFF8A65},
}};
// "FD_apple" -> "apple".
std::string foodWord(std::string_view item);
// A captioned tray icon of one look.
rt::Factory icon(const std::string& caption);
}  // namespace props_pt2

// The food icon: 1 no food chosen yet (a press names the icon, "food"); from 2 on one frame a
// food, labelled with its item name, showing its child "<word>1", which is pressed and dragged.
class Cherrys_154 : public rt::Clip {
 public:
  Cherrys_154();
};

// The syringe at the injection place: 1 needle in; played from 2 it gives the injection and at
// 7 tells the scene; "blank" hidden.
class injectiontochne_129 : public rt::Clip {
 public:
  static constexpr int END = 7;
  injectiontochne_129();
};

// The injection's swipe arrow, the framework's under this treatment's symbol name.
using SwipeArrow_PT2 = SwipeArrow;

// A dustbin, back or front: 1 at rest, 2 open while something is on its way in; the front
// bin's 3 holds the clip falling in (clipdrop_127).
class Dustbin_PT2 : public rt::Clip {
 public:
  explicit Dustbin_PT2(bool front);
};

// The clip falling into the bin: at 6 it tells the scene and the bins close.
class clipdrop_127 : public rt::Clip {
 public:
  static constexpr int END = 6;
  clipdrop_127();
};
