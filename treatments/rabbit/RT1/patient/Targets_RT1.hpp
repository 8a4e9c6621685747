#pragma once
// Where every target of the rabbit lies: its kind, its name, the body part that holds it in
// each pose picture, and its place in scene coordinates (the patient and its body parts stand
// at the scene's origin, so a target's place is the same in every pose). Lists are always
// taken in the order of these tables.

#include <array>
#include <string_view>

namespace rt1 {

struct TargetPlace {
  std::string_view name;
  int bodyPart;  // bp1 .. bp5
  double x;
  double y;
};

inline constexpr std::array<TargetPlace, 9> kDust = {{
    {"d1", 1, 566, 100},
    {"d3", 1, 604, 100},
    {"d5", 2, 338, 134},
    {"d6", 2, 414, 134},
    {"d7", 3, 490, 134},
    {"d8", 3, 490, 168},
    {"d9", 4, 300, 202},
    {"d10", 4, 338, 236},
    {"d11", 5, 490, 236},
}};

inline constexpr std::array<TargetPlace, 6> kScratches = {{
    {"scr1", 1, 642, 134},
    {"scr2", 2, 376, 134},
    {"scr3", 3, 452, 168},
    {"scr4", 4, 338, 202},
    {"scr5", 4, 376, 236},
    {"scr6", 5, 528, 236},
}};

// The sore spots lie under the powder's fixed puff places (PuffPlace below).
inline constexpr std::array<TargetPlace, 7> kSoreSpots = {{
    {"sp1", 1, 519.55, 88.25},
    {"sp2", 2, 364.55, 101.3},
    {"sp3", 3, 584.55, 126.3},
    {"sp4", 4, 399.55, 191.3},
    {"sp5", 4, 316.55, 309.3},
    {"sp6", 5, 537.55, 199.3},
    {"sp7", 5, 609.55, 293.3},
}};

inline constexpr std::array<TargetPlace, 8> kThorns = {{
    {"n1", 1, 528, 134},
    {"n2", 1, 566, 168},
    {"n3", 2, 452, 100},
    {"n4", 3, 376, 168},
    {"n5", 3, 338, 168},
    {"n6", 4, 338, 270},
    {"n7", 4, 376, 270},
    {"n8", 5, 490, 270},
}};

// The bandage of the same number lies on its wound.
inline constexpr std::array<TargetPlace, 5> kWounds = {{
    {"w1", 1, 604, 168},
    {"w2", 2, 452, 134},
    {"w3", 3, 528, 168},
    {"w4", 4, 414, 236},
    {"w5", 5, 566, 236},
}};

// The powder puff's place and angle on each sore spot, in scene coordinates.
struct PuffPlace {
  double x;
  double y;
  double angle;
};
inline constexpr std::array<PuffPlace, 7> kPuffs = {{
    {519.55, 88.25, 28.1925},
    {364.55, 101.3, 2.6436},
    {584.55, 126.3, 2.6436},
    {399.55, 191.3, 2.6436},
    {316.55, 309.3, 0},
    {537.55, 199.3, 2.6436},
    {609.55, 293.3, 2.6436},
}};

// The pose and the cry of each pulled thorn, n1 .. n8.
struct ThornReaction {
  std::string_view pose;
  std::string_view cue;
};
inline constexpr std::array<ThornReaction, 8> kThornReactions = {{
    {"legup1", "rabbit1"},
    {"legup2", "rabbit2"},
    {"legup1", "rabbit1"},
    {"legup2", "rabbit2"},
    {"legup2", "rabbit1"},
    {"legup1", "rabbit2"},
    {"legup1", "rabbit1"},
    {"legup2", "rabbit2"},
}};

// The leg each scratch makes the rabbit lift while the cotton rubs it, scr1 .. scr6.
inline constexpr std::array<std::string_view, 6> kScratchLegs = {"legup2", "legup1", "legup2",
                                                                 "legup1", "legup1", "legup2"};

// The cutter's place at work on each nail, in the close-up picture's coordinates.
struct NailPlace {
  double x;
  double y;
};
inline constexpr std::array<NailPlace, 6> kNails = {{
    {188.55, -14.35},
    {151.55, -5.35},
    {121.55, -19.35},
    {23.55, -21.35},
    {-7.45, -5.35},
    {-42.45, -15.35},
}};

// The twelve bandage colours and the twelve sprays, by the names of their items in the panels,
// and the words a child reads on them.
struct Choice {
  std::string_view name;
  std::string_view caption;
  unsigned color;
};
inline constexpr std::array<Choice, 12> kBandageColors = {{
    {"bcolor_red", "red", 0xE57373},
    {"bcolor_orange", "orange", 0xFFB74D},
    {"bcolor_yellow", "yellow", 0xFFF176},
    {"bcolor_green", "green", 0x81C784},
    {"bcolor_blue", "blue", 0x64B5F6},
    {"bcolor_purple", "purple", 0xBA68C8},
    {"bcolor_pink", "pink", 0xF48FB1},
    {"bcolor_brown", "brown", 0xA1887F},
    {"bcolor_grey", "grey", 0xBDBDBD},
    {"bcolor_teal", "teal", 0x4DB6AC},
    {"bcolor_stars", "stars", 0xFFE082},
    {"bcolor_hearts", "hearts", 0xF8BBD0},
}};
inline constexpr std::array<Choice, 12> kSprays = {{
    {"S_rose", "rose", 0xF06292},
    {"S_lily", "lily", 0xFFFFFF},
    {"S_daisy", "daisy", 0xFFF59D},
    {"S_tulip", "tulip", 0xE57373},
    {"S_violet", "violet", 0x9575CD},
    {"S_lemon", "lemon", 0xFFEE58},
    {"S_mint", "mint", 0xA5D6A7},
    {"S_peach", "peach", 0xFFCCBC},
    {"S_berry", "berry", 0xAD1457},
    {"S_ocean", "ocean", 0x4FC3F7},
    {"S_cherry", "cherry", 0xD32F2F},
    {"S_honey", "honey", 0xFFCA28},
}};

}  // namespace rt1
