#pragma once
// The upgrade screen's cue words and the hub effects they play. A word not in the table plays
// nothing; matching is exact.

#include <array>
#include <optional>
#include <string_view>

namespace upgrade {

struct Cue {
  std::string_view word;
  int sound;  // SoundController_GamePlay::SOUND_...
};

extern const std::array<Cue, 4> UPGRADE_CUES;

std::optional<int> cueSound(std::string_view word);

}  // namespace upgrade
