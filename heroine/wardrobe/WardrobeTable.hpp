#pragma once
// Tolly's wardrobe as data: the 21 dresses by their 13 body slots (the library symbol of
// every piece), the anchor of each slot in a pose clip, the caps, the masks and where the
// tools show. Tolly_Dressup builds and dresses from these tables alone.

#include <array>
#include <optional>
#include <string_view>

namespace wardrobe {

// The 13 body slots, in the order of the table's columns (left before right).
enum Slot : int {
  Body,
  Larm,
  Rarm,
  Lhand,
  Rhand,
  Lthigh,
  Rthigh,
  Lleg,
  Rleg,
  Lshoe,
  Rshoe,
  Hair,
  Outfit
};
inline constexpr int SLOT_COUNT = 13;

struct SlotInfo {
  std::string_view prefix;  // before the dress name in the piece's name ("" for the body)
  std::string_view anchor;  // path of the anchor in a pose clip
  std::string_view part;    // what the slot is, for the placeholder pictures
};
inline constexpr std::array<SlotInfo, SLOT_COUNT> SLOTS{{
    {"", "body.dress", "body"},
    {"Larm", "arm1.arm", "arm"},
    {"Rarm", "arm2.arm", "arm"},
    {"Lhand", "hand1.inhand", "hand"},
    {"Rhand", "hand2.inhand", "hand"},
    {"Lthigh", "leg.thigh1", "thigh"},
    {"Rthigh", "leg.thigh2", "thigh"},
    {"Lleg", "leg.leg1", "leg"},
    {"Rleg", "leg.leg2", "leg"},
    {"Lshoe", "shoe1.shoe", "shoe"},
    {"Rshoe", "shoe2.shoe", "shoe"},
    {"hair", "head.tolly_hairs", "hair"},
    {"outfit", "extraoutfit.outfit", "outfit"},
}};

// One dress: its name and the library symbol of each kind of piece; a pair (arms, hands,
// thighs, legs, shoes) is two instances of one symbol.
struct DressRow {
  std::string_view dress;
  std::string_view body, arm, hand, thigh, leg, shoe, hair, outfit;
  constexpr std::string_view symbol(int slot) const {
    switch (slot) {
      case Body: return body;
      case Larm:
      case Rarm: return arm;
      case Lhand:
      case Rhand: return hand;
      case Lthigh:
      case Rthigh: return thigh;
      case Lleg:
      case Rleg: return leg;
      case Lshoe:
      case Rshoe: return shoe;
      case Hair: return hair;
      default: return outfit;
    }
  }
};

inline constexpr int DEFAULT_DRESS = 0;
// clang-format off
inline constexpr std::array<DressRow, 21> DRESSES{{
    // dress          body             arm          hand           thigh           leg            shoe           hair           outfit
    {"defaultDress", "DefaultDocDress", "DocArm1",   "DocHand1",    "DefaultThigh", "DefaultLeg",  "DefaultShoe", "DefaultHair", "DefaultOutfit"},
    {"docDress1",    "DocDress1",       "DocArm1",   "DocHand1",    "DocThigh1",    "DocLeg1",     "DocShoe1",    "DefaultHair", "DefaultOutfit"},
    {"docDress2",    "DocDress2",       "DocArm2",   "DefaultHand", "DocThigh2",    "DocLeg2",     "DocShoe1",    "DefaultHair", "DefaultOutfit"},
    {"docDress3",    "DocDress3",       "DocArm3",   "DocHand3",    "DocThigh3",    "DocLeg3",     "DocShoe1",    "DefaultHair", "DefaultOutfit"},
    {"docDress4",    "DocDress4",       "DocArm4",   "DefaultHand", "DefaultThigh", "DefaultLeg",  "DocShoe1",    "DefaultHair", "DefaultOutfit"},
    {"docDress5",    "DocDress5",       "DocArm5",   "DefaultHand", "DefaultThigh", "DefaultLeg",  "DocShoe1",    "DefaultHair", "DefaultOutfit"},
    {"docDress6",    "DocDress6",       "DocArm6",   "DocHand6",    "DefaultThigh", "DefaultLeg",  "DocShoe1",    "DefaultHair", "DefaultOutfit"},
    {"docDress7",    "DocDress7",       "DocArm1",   "DefaultHand", "DefaultThigh", "DefaultLeg",  "DocShoe1",    "DefaultHair", "DefaultOutfit"},
    {"docDress8",    "DocDress8",       "DocArm1",   "DefaultHand", "DefaultThigh", "DefaultLeg",  "DocShoe1",    "DefaultHair", "DefaultOutfit"},
    {"docDress9",    "DocDress9",       "DocArm1",   "DefaultHand", "DefaultThigh", "DefaultLeg",  "DocShoe1",    "DefaultHair", "DefaultOutfit"},
    {"docDress10",   "DocDress10",      "DocArm1",   "DefaultHand", "DocThigh10",   "DocLeg10",    "DocShoe1",    "DefaultHair", "DefaultOutfit"},
    {"fancyDress1",  "FancyDress1",     "FancyArm1", "FancyHand1",  "FancyThigh1",  "FancyLeg1",   "FancyShoe1",  "FancyHair1",  "DefaultOutfit"},
    {"fancyDress2",  "FancyDress2",     "DefaultArm", "DefaultHand", "DefaultThigh", "DefaultLeg", "FancyShoe10", "FancyHair2",  "FancyOutfit2"},
    {"fancyDress3",  "FancyDress3",     "DefaultArm", "FancyHand3",  "DefaultThigh", "DefaultLeg", "FancyShoe3",  "FancyHair3",  "FancyOutfit3"},
    {"fancyDress4",  "FancyDress4",     "DefaultArm", "DefaultHand", "DefaultThigh", "DefaultLeg", "FancyShoe4",  "FancyHair4",  "FancyOutfit4"},
    {"fancyDress5",  "FancyDress5",     "DefaultArm", "FancyHand5",  "DefaultThigh", "DefaultLeg", "FancyShoe5",  "FancyHair5",  "FancyOutfit3"},
    {"fancyDress6",  "FancyDress6",     "DefaultArm", "DefaultHand", "DefaultThigh", "DefaultLeg", "FancyShoe4",  "FancyHair6",  "DefaultOutfit"},
    {"fancyDress7",  "FancyDress7",     "FancyArm7", "FancyHand7",  "FancyThigh7",  "FancyLeg7",   "FancyShoe7",  "FancyHair7",  "DefaultOutfit"},
    {"fancyDress8",  "FancyDress8",     "FancyArm8", "FancyHand8",  "DefaultThigh", "FancyLeg7",   "FancyShoe8",  "FancyHair8",  "FancyOutfit8"},
    {"fancyDress9",  "FancyDress9",     "DefaultArm", "DefaultHand", "DefaultThigh", "DefaultLeg", "FancyShoe9",  "FancyHair9",  "FancyOutfit9"},
    {"fancyDress10", "FancyDress10",    "FancyArm10", "FancyHand10", "DefaultThigh", "DefaultLeg", "FancyShoe10", "FancyHair10", "DefaultOutfit"},
}};
// clang-format on

// Caps and masks: item "cap3" is the symbol "Cap3"; masks 1 to 6 go on the eyes, 7 to 10 on the
// mouth.
inline constexpr int CAP_COUNT = 10;
inline constexpr int MASK_COUNT = 10;
inline constexpr std::string_view CAP_ANCHOR = "head.tolly_cap";
inline constexpr std::string_view EYE_MASK_ANCHOR = "eye.gogle";
inline constexpr std::string_view MOUTH_MASK_ANCHOR = "lip.mouthmask";
inline constexpr bool isMouthMask(int number) { return number >= 7; }

// Where the tools show: clips of the pose that go to frame 2 while the tool is held.
inline constexpr std::array<std::string_view, 2> GLOVES{"pam1", "pam2"};  // tool2
inline constexpr std::array<std::string_view, 3> BODY_TOOLS{"body.tollytool1", "body.tollytool3",
                                                            "body.tollytool5"};
inline constexpr int TOOL_SHOWN = 2;
inline constexpr int TOOL_HIDDEN = 1;

// The ten tools in a player's words, said alike by the dress-up's icons and by Tolly wearing
// or holding them: the stethoscope on her chest, the gloves, a pen in her pocket, the doctor's
// bag she sets down beside her, a belt, and the tools of her poses.
inline constexpr int TOOL_COUNT = 10;
inline constexpr std::array<std::string_view, TOOL_COUNT> TOOL_WORDS{
    "Stethoscope", "Gloves", "Pen",    "Doctor's bag", "Belt",
    "Injection",   "Doll",   "Hammer", "Thermometer",  "Scissors"};
// The words of tool `number` (1 to 10); none for any other number.
constexpr std::string_view toolWords(int number) {
  return number >= 1 && number <= TOOL_COUNT ? TOOL_WORDS[std::size_t(number - 1)]
                                             : std::string_view{};
}

// The index of a dress name in DRESSES, or none ("null" and unknown names).
std::optional<int> dressIndex(std::string_view name);
// The number n of an item "<prefix>n" with n in 1..count ("cap3" -> 3), or none.
std::optional<int> itemNumber(std::string_view name, std::string_view prefix, int count);

}  // namespace wardrobe
