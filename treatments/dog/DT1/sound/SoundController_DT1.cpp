/*
 * Holds the sound tables of this treatment and hands them to SoundControllerBase, which does the
 * rest of the work. The class adds no behaviour: its constructor passes on one table of music and
 * one of effects. A row ties an id from the header to a sound's name.
 */
#include "treatments/dog/DT1/sound/SoundController_DT1.hpp"

#include <iterator>

namespace {
using S = SoundController_DT1;
// Lets a row say loop where a bare true would tell the reader nothing.
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_DT1", 0.3, loop},
};

// Fields are given by position, so a looping row has to state the third field even when it is 1.
// Rows that stop after the name leave the rest to SoundRow's defaults.
constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_DT1"},
    {S::SOUND_DROP, "DropSound_DT1"},
    {S::SOUND_STAR, "StarSound_DT1"},
    {S::SOUND_POPUP, "PopUp_DT1"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_DT1"},
    {S::SOUND_WRITE, "WriteSound_DT1", 0.5},
    {S::SOUND_INJECTION, "Injection_DT1", 1, loop},
    {S::SOUND_GERMS, "GermsMovement_DT1", 0.5, loop},
    {S::SOUND_GERMSREMOVE, "GermsRemove_DT1"},
    {S::SOUND_PUTGERMS, "PutGerms_DT1"},
    {S::SOUND_SCREAM, "Scream_DT1"},
    {S::SOUND_SPRAY, "SpraySound_DT1", 1, loop},
    {S::SOUND_ICE, "IceSound_DT1"},
    {S::SOUND_BANDAGE, "Bandage_DT1"},
    {S::SOUND_REMOVEBANDAGE, "RemoveBandage_DT1"},
    {S::SOUND_EAT, "EatSound_DT1"},
    {S::SOUND_STAMP, "StampSound_DT1"},
    {S::SOUND_TONGUEEXP, "TongueExp_DT1", 1, loop},
    {S::SOUND_ITCHINGEXP, "ItchingExp_DT1"},
    {S::SOUND_GERM1, "Germ1_DT1", 2},
    {S::SOUND_GERM2, "Germ2_DT1", 2},
    {S::SOUND_TOLLYST1, "GoodJob_DT1"},
    {S::SOUND_TOLLYST2, "Goodtry_DT1"},
    {S::SOUND_TOLLYST3, "TryOnceAgain_DT1"},
    {S::SOUND_SMILY, "SmileySound_DT1"},
    {S::SOUND_SELECT, "Selection_DT1"},
    {S::SOUND_TOLLYS1, "ComeOn_DT1"},
    {S::SOUND_TOLLYS2, "HelpItsanemergency_DT1"},
    {S::SOUND_TOLLYH1, "KeepItUp_DT1"},
    {S::SOUND_TOLLYH2, "GoodWork_DT1"},
    {S::SOUND_TOLLYH3, "VeryGood_DT1"},
    {S::SOUND_TOLLYP1, "Doyouwanttoreturntohospitallobby_DT1"},
    {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_DT1"},
    {S::SOUND_LAUGH, "DogLaugh_DT1"},
    {S::SOUND_COUNTDOWN, "Countdown_DT1"},
    {S::SOUND_LEVELUP, "LevelUp_DT1"},
};
// Catches an id added without its row, or the reverse. It compares the number of rows only, so
// their order is the editor's to keep.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

SoundController_DT1::SoundController_DT1() : SoundControllerBase(kMusics, kSounds) {}
