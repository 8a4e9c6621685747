/*
 * Pairs four cue words with hub sound ids; the upgrade screen plays them by word through a
 * CuePlayer.
 */
#include "hub/upgrade/UpgradeCues.hpp"

#include "hub/sound/SoundController_GamePlay.hpp"

namespace upgrade {

using S = SoundController_GamePlay;

const std::array<CueRow, 4> UPGRADE_CUES{{
    {"lotsofstuff", S::SOUND_LOTSOFSTUFF},
    {"iwantthis", S::SOUND_IWANTTHIS},
    {"giggle", S::SOUND_GIGGLE},
    {"updiag1", S::SOUND_UPDIAG1},
}};

}  // namespace upgrade
