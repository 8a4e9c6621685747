/*
 * Describes the treatment's music and effects as two constant tables and hands them to the shared
 * controller base, which is all this class adds here. A row joins an id to an asset name,
 * optionally followed by a number and a loop flag.
 */
#include "treatments/ycat/YCT2/sound/SoundController_YCT2.hpp"

#include <iterator>

namespace {
using S = SoundController_YCT2;
// Makes the last field of a row readable. A looping row must fill the number before it too, hence
// the 1 in the row of "WaterBoil_YCT2".
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_YCT2", 0.3, loop},
};

// Looping effects need a matching stop: stopCookingSounds ends the boiling and the blender, and
// afterZoomPanel the germs.
constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_YCT2"},
    {S::SOUND_DROP, "DropSound_YCT2"},
    {S::SOUND_BEDSHIT, "Bedshit_YCT2"},
    {S::SOUND_THERMOMETER, "Thermometer_YCT2", 2, loop},
    {S::SOUND_CATPOS, "CatPositive_YCT2"},
    {S::SOUND_CATNEG1, "CatNegative1_YCT2"},
    {S::SOUND_CATNEG2, "CatNegative2_YCT2"},
    {S::SOUND_STAR, "StarSound_YCT2"},
    {S::SOUND_POPUP, "PopUp_YCT2"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_YCT2"},
    {S::SOUND_POUR, "PourSound_YCT2"},
    {S::SOUND_GERM, "GermsSound_YCT2", 0.8, loop},
    {S::SOUND_SPRAY, "SpraySound_YCT2"},
    {S::SOUND_TEXTBLINK, "TextBlink_YCT2"},
    {S::SOUND_CLEAN, "CleanSound_YCT2"},
    {S::SOUND_CREAM, "CreamDrop_YCT2"},
    {S::SOUND_BOIL, "WaterBoil_YCT2", 1, loop},
    {S::SOUND_BLENDER, "BlenderSound_YCT2", 1, loop},
    {S::SOUND_WRITE, "WriteSound_YCT2", 1, loop},
    {S::SOUND_CATLAUGH, "CatLaugh_YCT2"},
    {S::SOUND_FUNNY, "FunnySound_YCT2"},
    {S::SOUND_DRINKSOUP, "DrinkSoup_YCT2", 1, loop},
    {S::SOUND_EAT, "EatSound_YCT2"},
    {S::SOUND_INJECTION, "Injection_YCT2", 1, loop},
    {S::SOUND_SNEEZE, "CatSneeze_YCT2"},
    {S::SOUND_SHIVER, "CatShiver_YCT2", 1, loop},
    {S::SOUND_SELECT, "Selection_YCT2"},
    {S::SOUND_COMEON, "ComeOn_YCT2"},
    {S::SOUND_HURRYUP, "TollyHurryUp_YCT2"},
    {S::SOUND_TOLLYST1, "TollyGreatJobSound_YCT2"},
    {S::SOUND_TOLLYST2, "GreatEffortSound_YCT2"},
    {S::SOUND_TOLLYST3, "Tryagain_YCT2"},
    {S::SOUND_TOLLYH1, "BrilliantSound_YCT2"},
    {S::SOUND_TOLLYH2, "SuperbSound_YCT2"},
    {S::SOUND_TOLLYH3, "WelldoneSound_YCT2"},
    {S::SOUND_SMILY, "SmileySound_YCT2"},
    {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_YCT2"},
    {S::SOUND_TOLLYS3, "ohthatpatientlooksunhealthy_YCT2"},
    {S::SOUND_LEVELUP, "LevelUp_YCT2"},
};
// Breaks the build when a row is added or dropped without SOUND_COUNT changing too. It compares
// numbers only, so one id listed twice in place of another would pass.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

SoundController_YCT2::SoundController_YCT2() : SoundControllerBase(kMusics, kSounds) {}
