/*
 * Maps cue words to sound ids by walking one constant table, and keeps no state between calls.
 * Playing looks the word up directly, while stopping first filters out the words in NEVER_STOPPED
 * and then uses the same lookup, so a new word needs only one entry in PLAYED to be both played
 * and stopped.
 */
#include "dressup/DressupCues.hpp"

#include <array>
#include <utility>

#include "hub/sound/SoundController_GamePlay.hpp"

namespace dressup {

namespace {
using S = SoundController_GamePlay;
using Cue = std::pair<std::string_view, int>;

// Every word is SOUND_ followed by the word in capitals.
constexpr std::array<Cue, 27> PLAYED{{
    {"click", S::SOUND_CLICK},
    {"watch", S::SOUND_WATCH},
    {"laugh", S::SOUND_LAUGH},
    {"clap", S::SOUND_CLAP},
    {"wow", S::SOUND_WOW},
    {"superb", S::SOUND_SUPERB},
    {"awesome", S::SOUND_AWESOME},
    {"hdiag1", S::SOUND_HDIAG1},
    {"greatchoice", S::SOUND_GREATCHOICE},
    {"fabulous", S::SOUND_FABULOUS},
    {"fantastic", S::SOUND_FANTASTIC},
    {"comeon", S::SOUND_COMEON},
    {"hurryup", S::SOUND_HURRYUP},
    {"thanks", S::SOUND_THANKS},
    {"star", S::SOUND_STAR},
    {"helpdressup", S::SOUND_HELPDRESSUP},
    {"whatshouldiwear", S::SOUND_WHATSHOULDIWEAR},
    {"douthink", S::SOUND_DOUTHINK},
    {"notthat", S::SOUND_NOTTHAT},
    {"giggle", S::SOUND_GIGGLE},
    {"haha", S::SOUND_HAHA},
    {"lala", S::SOUND_LALA},
    {"camera", S::SOUND_CAMERA},
    {"hammer", S::SOUND_HAMMER},
    {"injection", S::SOUND_INJECTION},
    {"thermometer", S::SOUND_THERMOMETER},
    {"scissor", S::SOUND_SCISSOR},
}};

// The words that stop nothing: their sounds run to their end or are stopped by the poses.
constexpr std::array<std::string_view, 4> NEVER_STOPPED{"click", "watch", "laugh", "clap"};

}  // namespace

std::optional<int> playedSound(std::string_view cue) {
  for (const auto& [word, id] : PLAYED)
    if (word == cue) return id;
  return std::nullopt;
}

// An empty result means either an unknown word or one that must not be cut short. For example
// "star" gives SOUND_STAR here, but "laugh" gives nothing although playedSound knows it.
std::optional<int> stoppedSound(std::string_view cue) {
  for (auto word : NEVER_STOPPED)
    if (word == cue) return std::nullopt;
  return playedSound(cue);
}

}  // namespace dressup
