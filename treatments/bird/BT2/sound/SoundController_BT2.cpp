/*
 * Ties each sound id of the bird's scene to the name of its clip, with the background music in one
 * table and the effects in another. The constructor hands both tables to SoundControllerBase and
 * adds nothing else. The cue words in Cues_BT2.hpp name the same ids, so a row here settles what a
 * cue sounds like.
 */
#include "treatments/bird/BT2/sound/SoundController_BT2.hpp"

#include <iterator>

namespace {
using S = SoundController_BT2;
// Names the last field of a row. The fields go by position, so a looping effect has to write out
// the 1 before it.
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_BT2", 0.3, loop},
};

constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_BT2"},
    {S::SOUND_DROP, "DropSound_BT2"},
    {S::SOUND_STAR, "StarSound_BT2"},
    {S::SOUND_POPUP, "PopUp_BT2"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_BT2"},
    {S::SOUND_WRITE, "WriteSound_BT2", 0.5},
    {S::SOUND_SHOCK, "BirdShock_BT2"},
    {S::SOUND_EAT, "EatSound_BT2"},
    {S::SOUND_BRUSH, "BrushSound_BT2"},
    {S::SOUND_LAUGH, "LaughSound_BT2"},
    {S::SOUND_SCAN, "ScanSound_BT2", 1, loop},
    {S::SOUND_FOUND, "BoneFound_BT2"},
    {S::SOUND_BIRDBRUSH, "BirdBrush_BT2"},
    {S::SOUND_BONE, "BoneSound_BT2"},
    {S::SOUND_STAMP, "StampSound_BT2"},
    {S::SOUND_BREATH, "BirdBreath_BT2", 1, loop},
    {S::SOUND_BUZZER, "Buzzer_BT2", 1, loop},
    {S::SOUND_SHOCKMACHINE, "ElectricShock_BT2"},
    {S::SOUND_LASER1, "Laser1_BT2", 1, loop},
    {S::SOUND_LASER2, "Laser2_BT2"},
    {S::SOUND_TOLLYST1, "GoodJob_BT2"},
    {S::SOUND_TOLLYST2, "Goodtry_BT2"},
    {S::SOUND_TOLLYST3, "TryOnceAgain_BT2"},
    {S::SOUND_SMILY, "SmileySound_BT2"},
    {S::SOUND_SELECT, "Selection_BT2"},
    {S::SOUND_TOLLYS1, "ComeOn_BT2"},
    {S::SOUND_TOLLYS2, "HelpItsanemergency_BT2"},
    {S::SOUND_TOLLYH1, "NIce_BT2"},
    {S::SOUND_TOLLYH2, "Perfect_BT2"},
    {S::SOUND_TOLLYH3, "VeryGood_BT2"},
    {S::SOUND_TOLLYP1, "Doyouwanttoreturntohospitallobby_BT2"},
    {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_BT2"},
    {S::SOUND_SCISSOR, "ScissorSound_BT2", 1, loop},
    {S::SOUND_LEVELUP, "LevelUp_BT2"},
};
// Fails the build when the number of rows and SOUND_COUNT differ. It compares numbers alone, so an
// id listed twice could hide one left out.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

SoundController_BT2::SoundController_BT2() : SoundControllerBase(kMusics, kSounds) {}
