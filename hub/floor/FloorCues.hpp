#pragma once
// The floor's cue words and the hub effects they play. As a rule a word plays SOUND_ and the
// word in capitals; the pets' names play their kind's fright and "petwrong" plays Tolly's
// "no". A word not in the table plays nothing; matching is exact.

#include <array>

#include "shell/kit/CueTable.hpp"

extern const std::array<CueRow, 70> FLOOR_CUES;  // ids: SoundController_GamePlay::SOUND_...
