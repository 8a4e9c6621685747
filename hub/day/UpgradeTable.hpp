#pragma once
// The clinic's improvements and the heart totals that earn them, in band order. The band of
// an item runs from its threshold up to the next one; the last band ends at 190.

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace day {

struct Upgrade {
  int threshold;
  std::string_view item;
  bool weather;
};

inline constexpr std::array<Upgrade, 11> UPGRADE_TABLE{{
    {5, "dustbin", false},
    {35, "snow", true},
    {50, "mobile", false},
    {60, "burger", false},
    {75, "horse", false},
    {90, "salinebottle", false},
    {100, "phone", false},
    {120, "ac", false},
    {130, "rain", true},
    {150, "floor", false},
    {180, "chair", false},
}};
inline constexpr int LAST_BAND_END = 190;

// The index of the item whose band holds the total; none below 5 and from 190 on.
inline std::optional<std::size_t> upgradeBand(int hearts) {
  for (std::size_t n = 0; n < UPGRADE_TABLE.size(); ++n) {
    const int next = n + 1 < UPGRADE_TABLE.size() ? UPGRADE_TABLE[n + 1].threshold : LAST_BAND_END;
    if (hearts >= UPGRADE_TABLE[n].threshold && hearts < next) return n;
  }
  return std::nullopt;
}

// A total landing exactly on a threshold opens the upgrade screen; passing over one does not.
inline bool landsOnThreshold(int hearts) {
  return std::any_of(UPGRADE_TABLE.begin(), UPGRADE_TABLE.end(),
                     [hearts](const Upgrade& u) { return u.threshold == hearts; });
}

// The weather bands behind the windows.
inline constexpr int SNOW_FROM = 35;
inline constexpr int RAIN_FROM = 130;

}  // namespace day
