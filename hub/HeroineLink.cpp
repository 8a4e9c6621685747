// The hub's answers to what the heroine asks of it (heroine/HubLink.hpp).

#include <algorithm>
#include <array>
#include <utility>

#include "heroine/HubLink.hpp"
#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/kit/ModuleSounds.hpp"

namespace {
using S = SoundController_GamePlay;
using heroine::Sound;

// Rows may stand in any order, because kHubIds places each id by the enum value of its sound. A
// sound added to heroine::Sound needs a row here, or the asserts below stop the build.
constexpr std::pair<Sound, int> kSoundRows[]{
    {Sound::awesome, S::SOUND_AWESOME},
    {Sound::clap, S::SOUND_CLAP},
    {Sound::comeon, S::SOUND_COMEON},
    {Sound::diag1, S::SOUND_DIAG1},
    {Sound::diag2, S::SOUND_DIAG2},
    {Sound::diag3, S::SOUND_DIAG3},
    {Sound::diag4, S::SOUND_DIAG4},
    {Sound::diag5, S::SOUND_DIAG5},
    {Sound::douthink, S::SOUND_DOUTHINK},
    {Sound::drink, S::SOUND_DRINK},
    {Sound::eat, S::SOUND_EAT},
    {Sound::fabulous, S::SOUND_FABULOUS},
    {Sound::fantastic, S::SOUND_FANTASTIC},
    {Sound::giggle, S::SOUND_GIGGLE},
    {Sound::greatchoice, S::SOUND_GREATCHOICE},
    {Sound::haha, S::SOUND_HAHA},
    {Sound::hammer, S::SOUND_HAMMER},
    {Sound::hdiag1, S::SOUND_HDIAG1},
    {Sound::hdiag2, S::SOUND_HDIAG2},
    {Sound::hdiag3, S::SOUND_HDIAG3},
    {Sound::hdiag4, S::SOUND_HDIAG4},
    {Sound::hdiag5, S::SOUND_HDIAG5},
    {Sound::hdiag6, S::SOUND_HDIAG6},
    {Sound::hdiag7, S::SOUND_HDIAG7},
    {Sound::hdiag8, S::SOUND_HDIAG8},
    {Sound::hdiag9, S::SOUND_HDIAG9},
    {Sound::hdiag10, S::SOUND_HDIAG10},
    {Sound::hdiag11, S::SOUND_HDIAG11},
    {Sound::helpdressup, S::SOUND_HELPDRESSUP},
    {Sound::hi, S::SOUND_HI},
    {Sound::hurryup, S::SOUND_HURRYUP},
    {Sound::injection, S::SOUND_INJECTION},
    {Sound::lala, S::SOUND_LALA},
    {Sound::laugh, S::SOUND_LAUGH},
    {Sound::notthat, S::SOUND_NOTTHAT},
    {Sound::ring, S::SOUND_RING},
    {Sound::scissor, S::SOUND_SCISSOR},
    {Sound::superb, S::SOUND_SUPERB},
    {Sound::takecall, S::SOUND_TAKECALL},
    {Sound::thanks, S::SOUND_THANKS},
    {Sound::thermometer, S::SOUND_THERMOMETER},
    {Sound::updiag1, S::SOUND_UPDIAG1},
    {Sound::watch, S::SOUND_WATCH},
    {Sound::welcomedoctor, S::SOUND_WELCOMEDOCTOR},
    {Sound::whatshouldiwear, S::SOUND_WHATSHOULDIWEAR},
    {Sound::whattoeat, S::SOUND_WHATTOEAT},
    {Sound::wow, S::SOUND_WOW},
    {Sound::write, S::SOUND_WRITE},
    {Sound::yummy, S::SOUND_YUMMY},
};

// The hub's id of each of Tolly's sounds, by the sound's place in its list; every sound has
// one row.
constexpr std::array<int, heroine::SOUND_COUNT> kHubIds = [] {
  // Filling with -1 first marks the sounds that no row has reached; a plain zero could be mistaken
  // for a real id.
  std::array<int, heroine::SOUND_COUNT> ids{};
  ids.fill(-1);
  for (const auto& [sound, id] : kSoundRows) ids[std::size_t(sound)] = id;
  return ids;
}();
// The two asserts need each other. If a second row for Sound::wow took the place of the one for
// Sound::yummy, the count would still match, but yummy would stay at -1 and the second assert
// would fail.
static_assert(std::size(kSoundRows) == heroine::SOUND_COUNT, "one row per sound of Tolly");
static_assert(std::ranges::none_of(kHubIds, [](int id) { return id < 0; }),
              "every sound of Tolly is a hub sound");

int hubId(Sound sound) { return kHubIds[std::size_t(sound)]; }

using Sounds = ModuleSounds<GamePlay>;
}  // namespace

namespace heroine {

// Bit n stands for the sound whose enum value is n, the same numbering that indexes kHubIds, so
// stopTollySounds can go from bit to hub id directly. A sound listed twice sets its bit once.
TollySounds tollySounds(std::initializer_list<Sound> sounds) {
  TollySounds set;
  for (Sound sound : sounds) set.set(std::size_t(sound));
  return set;
}

// The order dress, cap, mask, tool must match the fields of WornItems: all four are strings, so a
// swapped pair would still compile.
WornItems worn() {
  const auto& s = GamePlay::statics;
  return {s.currentDress, s.currentCap, s.currentMask, s.currentTool};
}

int heartCollected() { return GamePlay::statics.heartCollected; }
// Returns a reference to the class-wide string itself, so a result that is held changes when the
// next treatment is set; copy it to keep the old key.
const std::string& currentTreatment() { return GamePlay::statics.currentTreatment; }

// A key that is not one of the pets finds no record and counts as not happy.
bool patientHappy(const std::string& petKey) {
  const auto* record = GamePlay::statics.patient.find(petKey);
  return record && record->happy;
}

// The earned improvements belong to a hub instance, not to the statics, so the caller has to pass
// the hub. A null pointer or an object of another class fails the cast and gives false.
bool isFreePerfloor(const rt::DisplayObject* hub) {
  const auto* gamePlay = dynamic_cast<const GamePlay*>(hub);
  return gamePlay && gamePlay->isFreePer["floor"];
}

void playTollySound(Sound sound) { Sounds::play(hubId(sound)); }
void stopTollySound(Sound sound) { Sounds::stop(hubId(sound)); }

// Returns early when no sound controller exists or the set is empty; otherwise walks the bits and
// stops the sounds whose bit is set.
void stopTollySounds(const TollySounds& sounds) {
  if (!Sounds::controller() || sounds.none()) return;
  for (std::size_t n = 0; n < sounds.size(); ++n)
    if (sounds.test(n)) Sounds::stop(kHubIds[n]);
}

}  // namespace heroine
