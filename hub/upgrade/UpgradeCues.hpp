#pragma once
// The upgrade screen's cue words and the hub effects they play. A word not in the table plays
// nothing; matching is exact.

#include <array>

#include "shell/kit/CueTable.hpp"

namespace upgrade {

extern const std::array<CueRow, 4> UPGRADE_CUES;  // ids: SoundController_GamePlay::SOUND_...

}  // namespace upgrade
