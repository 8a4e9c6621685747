#pragma once
// The bandage a treatment puts on: its twelve colours, the panel to pick one from, and its
// looks on the patient, one frame a colour labelled like the colour's button.

#include <array>

#include "rt/clip.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"

inline constexpr std::array<PanelChoice, 12> BANDAGE_COLOURS{{
    {"bcolorred", "red", 0xEF5350},
    {"bcolorpink", "pink", 0xF48FB1},
    {"bcolororange", "orange", 0xFFA726},
    {"bcoloryellow", "yellow", 0xFFEE58},
    {"bcolorgreen", "green", 0x66BB6A},
    {"bcolorteal", "teal", 0x26A69A},
    {"bcolorblue", "blue", 0x42A5F5},
    {"bcolornavy", "navy", 0x3949AB},
    {"bcolorpurple", "purple", 0xAB47BC},
    {"bcolorbrown", "brown", 0x8D6E63},
    {"bcolorgrey", "grey", 0xBDBDBD},
    {"bcolorwhite", "white", 0xFAFAFA},
}};

// The colour panel: BANDAGE_COLOURS in its inside, btnBandageClose, closed at "bandageEnd".
PanelSpec bandageColourPanel(int open = 4);

// The bandage's looks from frame `first` on: "default" (a plain bandage), then one frame a
// colour, each standing still. The clip's frames before `first` are the caller's.
void placeBandageLooks(rt::Clip& clip, int first, double width, double height, double captionSize);

// A bandage on the patient that is pressed as a whole: 1 "blank" (nothing, not pressable), then
// its looks from 2 on (pressable).
class BandageOnPatient : public rt::Clip {
 public:
  BandageOnPatient(double width, double height, double captionSize);
};
