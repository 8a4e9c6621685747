/*
 * Lists the sounds of the scene in two tables, music and effects, and passes them to
 * SoundControllerBase, which does the rest. A row ties an id from the header to the name of a
 * sound, with optional values after it.
 */
#include "treatments/dog/DT2/sound/SoundController_DT2.hpp"

#include <iterator>

namespace {
using S = SoundController_DT2;
// Gives the last column of the rows a readable name in place of a bare true.
constexpr bool loop = true;

// Music has its own table and its own ids, so its id 0 does not clash with SOUND_CLICK.
constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_DT2", 0.3, loop},
};

// Rows stand in the order of their ids, so SOUND_HEADPHONE, id 23, is the row at index 23; a new
// effect goes in at the place its id gives it. A looping row has to write the third value, even
// when it is 1, to reach the fourth.
constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_DT2"},
    {S::SOUND_DROP, "DropSound_DT2"},
    {S::SOUND_STAR, "StarSound_DT2"},
    {S::SOUND_POPUP, "PopUp_DT2"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_DT2"},
    {S::SOUND_WRITE, "WriteSound_DT2", 0.3},
    {S::SOUND_INJECTION, "Injection_DT2", 1, loop},
    {S::SOUND_GERMS, "GermsMovement_DT2", 0.5, loop},
    {S::SOUND_GERMSREMOVE, "GermsRemove_DT2"},
    {S::SOUND_PUTGERMS, "PutGerms_DT2"},
    {S::SOUND_MISS, "MissSound_DT2"},
    {S::SOUND_WATERSUCK, "WaterSuck_DT2"},
    {S::SOUND_CREAMDROP, "CreamDrop_DT2"},
    {S::SOUND_SCREAM, "Scream_DT2"},
    {S::SOUND_STAMP, "StampSound_DT2"},
    {S::SOUND_GERM1, "Germ1_DT2"},
    {S::SOUND_GERM2, "Germ2_DT2"},
    {S::SOUND_GERM3, "Germ3_DT2"},
    {S::SOUND_GERM4, "Germ4_DT2"},
    {S::SOUND_INJGERM, "InjGermsMovement_DT2", 1, loop},
    {S::SOUND_WAXMACHINE, "WaxMachine_DT2", 1, loop},
    {S::SOUND_ITCHINGEXP, "ItchingExp_DT2"},
    {S::SOUND_TONGUEEXP, "TongueExp_DT2", 1, loop},
    {S::SOUND_HEADPHONE, "Headphone_DT2", 1, loop},
    {S::SOUND_POUR, "PourSound_DT2"},
    {S::SOUND_TOLLYST1, "GoodJob_DT2"},
    {S::SOUND_TOLLYST2, "GreatEffort_DT2"},
    {S::SOUND_TOLLYST3, "TryOnceAgain_DT2"},
    {S::SOUND_SMILY, "SmileySound_DT2"},
    {S::SOUND_SELECT, "Selection_DT2"},
    {S::SOUND_TOLLYS1, "ComeOn_DT2"},
    {S::SOUND_TOLLYS2, "HelpItsanemergency_DT2"},
    {S::SOUND_TOLLYH1, "Perfect_DT2"},
    {S::SOUND_TOLLYH2, "Superb_DT2"},
    {S::SOUND_TOLLYH3, "WellDone_DT2"},
    {S::SOUND_TOLLYP1, "Doyouwanttoreturntohospitallobby_DT2"},
    {S::SOUND_WHOOPS, "Whoops_DT2"},
    {S::SOUND_TAPE, "CassetteRecorder_DT2", 1, loop},
    {S::SOUND_RATTLE, "Shakers_DT2", 1, loop},
    {S::SOUND_DOLL, "DollFly_DT2", 1, loop},
    {S::SOUND_GUITAR, "Guitar_DT2", 1, loop},
    {S::SOUND_PIANO, "Piano_DT2", 1, loop},
    {S::SOUND_DRUM, "Drum_DT2", 1, loop},
    {S::SOUND_TRUMPET, "Saxophone_DT2", 1, loop},
    {S::SOUND_XYLOPHONE, "Xylophone_DT2", 1, loop},
    {S::SOUND_FLUTE, "Flute_DT2", 1, loop},
    {S::SOUND_VIOLNE, "Violin_DT2", 1, loop},
    {S::SOUND_PANFLUTE, "Panflute_DT2", 1, loop},
    {S::SOUND_LAUGH, "DogLaugh_DT2"},
    {S::SOUND_LEVELUP, "LevelUp_DT2"},
};
// Compares the number of rows only: a forgotten row stops the build, but two rows swapped or an id
// used twice do not, so the order is kept by hand.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

// Both tables have static storage, so they outlive any controller built from them.
SoundController_DT2::SoundController_DT2() : SoundControllerBase(kMusics, kSounds) {}
