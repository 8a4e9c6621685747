#pragma once
// The floor's cue words and the hub effects they play. As a rule a word plays SOUND_ and the
// word in capitals; the pets' names play their kind's fright and "petwrong" plays Tolly's
// "no". A word not in the table plays nothing; matching is exact.

#include <array>
#include <optional>
#include <string_view>

struct FloorCue {
  std::string_view word;
  int sound;  // SoundController_GamePlay::SOUND_...
};

extern const std::array<FloorCue, 70> FLOOR_CUES;

std::optional<int> floorCueSound(std::string_view word);
