/*
 * Ties the sound ids of SoundController_FT2 to the sounds' names and playing options, and hands
 * both tables to the base class, which does the playing. The tables are constants built at compile
 * time, so the controller adds no state of its own.
 */
#include "treatments/fish/FT2/sound/SoundController_FT2.hpp"

#include <iterator>

namespace {
using S = SoundController_FT2;
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_FT2", 0.3, loop},
};

// Rows stand in id order, 0 to 26. The options are positional: the scan writes out its 1 just to
// reach the loop flag behind it, and it is the one effect that loops.
constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_FT2"},
    {S::SOUND_DROP, "DropSound_FT2"},
    {S::SOUND_STAR, "StarSound_FT2"},
    {S::SOUND_POPUP, "PopUp_FT2"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_FT2"},
    {S::SOUND_WRITE, "WriteSound_FT2", 0.5},
    {S::SOUND_SCAN, "ScanSound_FT2", 1, loop},
    {S::SOUND_BONE, "BonePlaced_FT2"},
    {S::SOUND_BANDAGE, "Bandage_FT2"},
    {S::SOUND_REMOVEBANDAGE, "RemoveBandage_FT2"},
    {S::SOUND_FISHJUMP, "FishJump_FT2"},
    {S::SOUND_HURT, "HurtSound_FT2"},
    {S::SOUND_STAMP, "StampSound_FT2"},
    {S::SOUND_FOODDROP, "Fooddrop_FT2"},
    {S::SOUND_FOUND, "FoundSound_FT2"},
    {S::SOUND_TOLLYST1, "GoodJob_FT2"},
    {S::SOUND_TOLLYST2, "Goodtry_FT2"},
    {S::SOUND_TOLLYST3, "TryOnceAgain_FT2"},
    {S::SOUND_SMILY, "SmileySound_FT2"},
    {S::SOUND_SELECT, "Selection_FT2"},
    {S::SOUND_TOLLYS1, "ComeOn_FT2"},
    {S::SOUND_TOLLYS2, "HelpItsanemergency_FT2"},
    {S::SOUND_TOLLYH1, "NIce_FT2"},
    {S::SOUND_TOLLYH2, "Perfect_FT2"},
    {S::SOUND_TOLLYH3, "VeryGood_FT2"},
    {S::SOUND_TOLLYP1, "Doyouwanttoreturntohospitallobby_FT2"},
    {S::SOUND_LEVELUP, "LevelUp_FT2"},
};
// Compares the number of rows, not their ids, so the order has to be kept by hand.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

SoundController_FT2::SoundController_FT2() : SoundControllerBase(kMusics, kSounds) {}
