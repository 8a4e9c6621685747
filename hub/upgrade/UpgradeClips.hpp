#pragma once
// The upgrade screen's clips, one per role, and the pictures of the eleven improvements:
//
//   class                     instance          frames
//   UpgradeItem_GamePlay      dustbin .. chair  1 not earned (grey); played from 2 the unlock
//                                               grows in with a ring of stars and rests at
//                                               "updated" (16), the improvement in its color
//   UpgradeBadge_GamePlay     dustbinSmily ..   1 a heart with the threshold in smilyTxt;
//                                               2 "free", earned
//   UpgradeBarline_GamePlay   barline           1 nothing earned; then one frame per item key,
//                                               a mark over the heart bar at that threshold

#include <array>
#include <cstdint>
#include <string_view>

#include "rt/class_registry.hpp"
#include "rt/clip.hpp"

namespace upgrade {

// How an improvement shows on the screen, in the order of the heart bands.
struct ItemPicture {
  std::string_view item;
  std::string_view caption;
  std::uint32_t color;  // its color once earned
};
inline constexpr std::array<ItemPicture, 11> ITEM_PICTURES{{
    {"dustbin", "Dustbin", 0x66BB6A},
    {"snow", "Snow", 0xE1F5FE},
    {"mobile", "Mobile", 0x64B5F6},
    {"burger", "Big burger", 0xFFB74D},
    {"horse", "Rocking horse", 0xBA68C8},
    {"salinebottle", "Oxygen", 0x4DD0E1},
    {"phone", "Telephone", 0xF06292},
    {"ac", "Air conditioner", 0xB3E5FC},
    {"rain", "Rain", 0x90A4AE},
    {"floor", "New floor", 0x80CBC4},
    {"chair", "New benches", 0x4DB6AC},
}};

}  // namespace upgrade

class UpgradeItem_GamePlay : public rt::Clip {
 public:
  static constexpr int UPDATED = 16;
  UpgradeItem_GamePlay(std::string_view caption = "?", std::uint32_t color = 0xFFFFFF);
};

class UpgradeBadge_GamePlay : public rt::Clip {
 public:
  static constexpr int FREE = 2;
  UpgradeBadge_GamePlay();
};

class UpgradeBarline_GamePlay : public rt::Clip {
 public:
  static constexpr double BAR_WIDTH = 170;  // the heart bar's length, where the marks lie
  UpgradeBarline_GamePlay();
};

void registerUpgradeSymbols(rt::ClassRegistry& registry);
