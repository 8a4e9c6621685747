/*
 * Hands the base controller two tables that tie each sound id to a sound's name, with the music
 * kept apart from the effects.
 */
#include "treatments/fish/FT1/sound/SoundController_FT1.hpp"

#include <iterator>

namespace {
using S = SoundController_FT1;
// Names the fourth field of a row, so a looping row also has to spell out the third.
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_FT1", 0.3, loop},
};

// The water, monitor, bubble and heartbeat effects loop, so whoever starts one also has to see
// that it is stopped.
constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_FT1"},
    {S::SOUND_DROP, "DropSound_FT1"},
    {S::SOUND_STAR, "StarSound_FT1"},
    {S::SOUND_POPUP, "PopUp_FT1"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_FT1"},
    {S::SOUND_WRITE, "WriteSound_FT1"},
    {S::SOUND_JUMP, "FishJump_FT1"},
    {S::SOUND_WATERSUCK, "WaterSuck_FT1", 1, loop},
    {S::SOUND_MONITER, "MoniterSound_FT1", 1, loop},
    {S::SOUND_SHOCK, "ShockSound_FT1"},
    {S::SOUND_CREAMDROP, "CreamDrop_FT1"},
    {S::SOUND_STAMP, "StampSound_FT1"},
    {S::SOUND_BALL, "BallSound_FT1"},
    {S::SOUND_BUBBLE, "BubbleSound_FT1", 1, loop},
    {S::SOUND_HEARTBEAT, "HeartBeat_FT1", 1, loop},
    {S::SOUND_AIRPUMP, "AirPump_FT1"},
    {S::SOUND_SHOCKMACHINE, "ShockMachine_FT1"},
    {S::SOUND_TOLLYST1, "GoodJob_FT1"},
    {S::SOUND_TOLLYST2, "GreatEffort_FT1"},
    {S::SOUND_TOLLYST3, "TryOnceAgain_FT1"},
    {S::SOUND_SMILY, "SmileySound_FT1"},
    {S::SOUND_SELECT, "Selection_FT1"},
    {S::SOUND_TOLLYS1, "ComeOn_FT1"},
    {S::SOUND_TOLLYS2, "HelpItsanemergency_FT1"},
    {S::SOUND_TOLLYH1, "Perfect_FT1"},
    {S::SOUND_TOLLYH2, "Superb_FT1"},
    {S::SOUND_TOLLYH3, "WellDone_FT1"},
    {S::SOUND_TOLLYP1, "Doyouwanttoreturntohospitallobby_FT1"},
    {S::SOUND_LEVELUP, "LevelUp_FT1"},
};
// A forgotten or surplus row stops the build. Rows in the wrong order still pass, so keep them in
// the order of the ids.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

SoundController_FT1::SoundController_FT1() : SoundControllerBase(kMusics, kSounds) {}
