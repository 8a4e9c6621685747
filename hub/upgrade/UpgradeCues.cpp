#include "hub/upgrade/UpgradeCues.hpp"

#include "hub/sound/SoundController_GamePlay.hpp"

namespace upgrade {

using S = SoundController_GamePlay;

const std::array<Cue, 4> UPGRADE_CUES{{
    {"lotsofstuff", S::SOUND_LOTSOFSTUFF},
    {"iwantthis", S::SOUND_IWANTTHIS},
    {"giggle", S::SOUND_GIGGLE},
    {"updiag1", S::SOUND_UPDIAG1},
}};

std::optional<int> cueSound(std::string_view word) {
  for (const Cue& cue : UPGRADE_CUES)
    if (cue.word == word) return cue.sound;
  return std::nullopt;
}

}  // namespace upgrade
