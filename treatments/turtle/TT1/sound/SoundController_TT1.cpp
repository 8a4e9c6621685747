/*
 * Lists the treatment's music and effects with the name of the sound behind each id, and hands
 * both tables to the shared sound controller. Rows give the id and the name, then optional
 * settings.
 */
#include "treatments/turtle/TT1/sound/SoundController_TT1.hpp"

#include <iterator>

namespace {
using S = SoundController_TT1;
// Lets a row say loop where a bare true would tell the reader nothing.
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_TT1", 0.3, loop},
};

// Keep the rows in id order, which is why SOUND_TOLLYS3 (33) follows SOUND_TOLLYP1 (32). A looping
// row must write out the third value too, even when it is 1, because the initialiser cannot skip a
// field.
constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_TT1"},
    {S::SOUND_DROP, "DropSound_TT1"},
    {S::SOUND_STAR, "StarSound_TT1"},
    {S::SOUND_POPUP, "PopUp_TT1"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_TT1"},
    {S::SOUND_WRITE, "WriteSound_TT1", 0.5},
    {S::SOUND_TOWEL, "TowelSound_TT1", 3},
    {S::SOUND_SCAN, "ScanSound_TT1", 1, loop},
    {S::SOUND_BONE, "BonePlaced_TT1"},
    {S::SOUND_BANDAGE, "Bandage_TT1"},
    {S::SOUND_INJECTION, "Injection_TT1", 1, loop},
    {S::SOUND_BRUSH, "Brush_TT1", 1, loop},
    {S::SOUND_SCREAM, "TurtleSream_TT1"},
    {S::SOUND_LEGSIN, "TurtleLegIn_TT1"},
    {S::SOUND_LEGSOUT, "TurtleLegsOut_TT1"},
    {S::SOUND_TURTLEHAPPY, "TurtleHappy_TT1"},
    {S::SOUND_FOUND, "Found_TT1"},
    {S::SOUND_FUNNY, "FunnySound_TT1"},
    {S::SOUND_POLISHSTAR, "PolishStar_TT1"},
    {S::SOUND_TURTLEPOLISH, "TurtlePolish_TT1"},
    {S::SOUND_REMOVEBANDAGE, "RemoveBandage_TT1"},
    {S::SOUND_TURTLENO, "TurtleNo_TT1"},
    {S::SOUND_TOLLYST1, "TollyGreatJobSound_TT1"},
    {S::SOUND_TOLLYST2, "GreatEffortSound_TT1"},
    {S::SOUND_TOLLYST3, "TryOnceMoreSound_TT1"},
    {S::SOUND_SMILY, "SmileySound_TT1"},
    {S::SOUND_SELECT, "Selection_TT1"},
    {S::SOUND_TOLLYS1, "ComeOn_TT1"},
    {S::SOUND_TOLLYS2, "TollyHurryUp_TT1"},
    {S::SOUND_TOLLYH1, "FantasticWorkSound_TT1"},
    {S::SOUND_TOLLYH2, "Goinggreat_TT1"},
    {S::SOUND_TOLLYH3, "TollyIntelligentSound_TT1"},
    {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_TT1"},
    {S::SOUND_TOLLYS3, "ohthatpatientlooksunhealthy_TT1"},
    {S::SOUND_LEVELUP, "LevelUp_TT1"},
};
// Catches a missing or surplus row at compile time, but not two swapped ones.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

// Both tables are constants of static storage, so they outlive the controller.
SoundController_TT1::SoundController_TT1() : SoundControllerBase(kMusics, kSounds) {}
