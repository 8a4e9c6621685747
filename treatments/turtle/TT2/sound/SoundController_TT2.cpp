/*
 * Ties each sound id to a named sound and passes the two tables, one for music and one for
 * effects, to the base class.
 */
#include "treatments/turtle/TT2/sound/SoundController_TT2.hpp"

#include <iterator>

namespace {
using S = SoundController_TT2;
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_TT2", 0.3, loop},
};

// Fields are positional and those left out take their defaults, so the write row spells out its 1
// to reach the loop field. The rows follow the ids upwards, which is why SOUND_TOLLYS3 (31) comes
// after SOUND_TOLLYP1 (30).
constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_TT2"},
    {S::SOUND_DROP, "DropSound_TT2"},
    {S::SOUND_STAR, "StarSound_TT2"},
    {S::SOUND_POPUP, "PopUp_TT2"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_TT2"},
    {S::SOUND_WRITE, "WriteSound_TT2", 1, loop},
    {S::SOUND_TOWEL, "TowelSound_TT2", 3},
    {S::SOUND_BANDAGE, "Bandage_TT2"},
    {S::SOUND_SCREAM, "TurtleSream_TT2"},
    {S::SOUND_LEGSIN, "TurtleLegIn_TT2"},
    {S::SOUND_LEGSOUT, "TurtleLegsOut_TT2"},
    {S::SOUND_TURTLEHAPPY, "TurtleHappy_TT2"},
    {S::SOUND_TURTLEEAT, "TurtleEat_TT2"},
    {S::SOUND_REMOVENEEDLE, "RemoveNeedle_TT2"},
    {S::SOUND_SPRAY, "SpraySound_TT2"},
    {S::SOUND_STICHES, "Stiches_TT2"},
    {S::SOUND_GLASSSCREAM, "GlassScream_TT2"},
    {S::SOUND_NEEDLESCREAM, "NeedleScream_TT2"},
    {S::SOUND_PUTTHRON, "PutThorn_TT2"},
    {S::SOUND_LOTIONSCREAM, "LotionScream_TT2"},
    {S::SOUND_TOLLYST1, "TollyGreatJobSound_TT2"},
    {S::SOUND_TOLLYST2, "GreatEffortSound_TT2"},
    {S::SOUND_TOLLYST3, "TryOnceMoreSound_TT2"},
    {S::SOUND_SMILY, "SmileySound_TT2"},
    {S::SOUND_SELECT, "Selection_TT2"},
    {S::SOUND_TOLLYS1, "ComeOn_TT2"},
    {S::SOUND_TOLLYS2, "TollyHurryUp_TT2"},
    {S::SOUND_TOLLYH1, "AmazingSound_TT2"},
    {S::SOUND_TOLLYH2, "FabulousSound_TT2"},
    {S::SOUND_TOLLYH3, "Great_TT2"},
    {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_TT2"},
    {S::SOUND_TOLLYS3, "ohthatpatientlooksunhealthy_TT2"},
    {S::SOUND_LEVELUP, "LevelUp_TT2"},
};
// Compares counts only: a missing row stops the build, but the order of the rows has to be kept by
// hand.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

SoundController_TT2::SoundController_TT2() : SoundControllerBase(kMusics, kSounds) {}
