/*
 * Binds the slot ids of SoundController_WCT2 to named sound assets and hands both tables to the
 * shared base, which gets no other data from here. A cue word reaches a slot through the cue
 * table, and the slot's row here says which asset it is and whether it loops. The writing and
 * injection effects loop, so each has a stop word beside its start word.
 */
#include "treatments/wcat/WCT2/sound/SoundController_WCT2.hpp"

#include <iterator>

namespace {
using S = SoundController_WCT2;
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_WCT2", 0.3, loop},
};

// SOUND_TOWEL has no row: its slot stays empty.
constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_WCT2"},
    {S::SOUND_DROP, "DropSound_WCT2"},
    {S::SOUND_STAR, "StarSound_WCT2"},
    {S::SOUND_POPUP, "PopUp_WCT2"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_WCT2"},
    {S::SOUND_WRITE, "WriteSound_WCT2", 0.3, loop},
    {S::SOUND_CATPOS, "CatPositive_WCT2"},
    {S::SOUND_CATNEG1, "CatNegative1_WCT2"},
    {S::SOUND_CATNEG2, "CatNegative2_WCT2"},
    {S::SOUND_INJECTION, "Injection_WCT2", 1, loop},
    {S::SOUND_BANDAGE, "Bandage_WCT2"},
    {S::SOUND_REMOVE, "RemoveNeedle_WCT2"},
    {S::SOUND_STICHES, "Stiches_WCT2"},
    {S::SOUND_CATLAUGH, "CatLaugh_WCT2"},
    {S::SOUND_CATSCREAM, "CatScream_WCT2"},
    {S::SOUND_CATHURT, "HurtSound_WCT2"},
    {S::SOUND_ICE, "IceSound_WCT2"},
    {S::SOUND_THORN, "ThornSound_WCT2"},
    {S::SOUND_EAT, "EatSound_WCT2"},
    {S::SOUND_CREAMHURT, "CreamHurt_WCT2"},
    {S::SOUND_STAMP, "StampSound_WCT2"},
    {S::SOUND_TOLLYST1, "GoodJob_WCT2"},
    {S::SOUND_TOLLYST2, "Goodtry_WCT2"},
    {S::SOUND_TOLLYST3, "TryOnceAgain_WCT2"},
    {S::SOUND_SMILY, "SmileySound_WCT2"},
    {S::SOUND_SELECT, "Selection_WCT2"},
    {S::SOUND_TOLLYS1, "ComeOn_WCT2"},
    {S::SOUND_TOLLYS2, "HelpItsanemergency_WCT2"},
    {S::SOUND_TOLLYH1, "KeepItUp_WCT2"},
    {S::SOUND_TOLLYH2, "GoodWork_WCT2"},
    {S::SOUND_TOLLYH3, "VeryGood_WCT2"},
    {S::SOUND_TOLLYP1, "Doyouwanttoreturntohospitallobby_WCT2"},
    {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_WCT2"},
    {S::SOUND_LEVELUP, "LevelUp_WCT2"},
};
// With 35 slots and the towel left out, 34 rows must stand above. A new id therefore needs both a
// higher SOUND_COUNT and a row, or the build stops.
static_assert(std::size(kSounds) == S::SOUND_COUNT - 1, "every slot but the towel's");
}  // namespace

// Both tables have static storage, so they outlive the controller however the base keeps them.
SoundController_WCT2::SoundController_WCT2() : SoundControllerBase(kMusics, kSounds) {}
