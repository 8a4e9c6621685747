/*
 * Fills the two tables that the shared sound controller works from and hands both to its
 * constructor. A row ties an id from the header to the name of a sound, with an optional number
 * and a loop flag after it. The class adds no behaviour of its own here.
 */
#include "treatments/rabbit/RT1/sound/SoundController_RT1.hpp"

#include <iterator>

namespace {
using S = SoundController_RT1;
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_RT1", 0.3, loop},
};

// Columns are filled by position, so a row that loops must also write the number before the flag,
// as the injection does with 1.
constexpr SoundRow kSounds[] = {
    {S::SOUND_TOWEL, "TowelClean_RT1", 2},
    {S::SOUND_STAR, "StarSound_RT1"},
    {S::SOUND_DROP, "DropSound_RT1", 0.5},
    {S::SOUND_POWDER, "PowderSound_RT1"},
    {S::SOUND_RABBIT1, "Rabbit1_RT1"},
    {S::SOUND_RABBIT2, "Rabbit2_RT1"},
    {S::SOUND_RABBIT3, "Rabbit3_RT1"},
    {S::SOUND_NAILCUTTER, "NailCutter_RT1", 12},
    {S::SOUND_CLICK, "ClickSound_RT1"},
    {S::SOUND_INJECTION, "Injection_RT1", 1, loop},
    {S::SOUND_SPRAY, "SpraySound_RT1", 2},
    {S::SOUND_REMOVENEEDLE, "RemoveNeedle_RT1"},
    {S::SOUND_POPUP, "PopUp_RT1"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_RT1"},
    {S::SOUND_BANDAGE, "Bandage_RT1"},
    {S::SOUND_RABBITLAUGH, "RabbitLaugh_RT1"},
    {S::SOUND_THRON, "PutThron_RT1"},
    {S::SOUND_REMOVEBANDAGE, "RemoveBandage_RT1"},
    {S::SOUND_RABBITSHAKE, "RabbitShake_RT1"},
    {S::SOUND_RABBITNO, "RabbitNo_RT1"},
    {S::SOUND_TOLLYST1, "TollyGreatJobSound_RT1"},
    {S::SOUND_TOLLYST2, "GreatEffortSound_RT1"},
    {S::SOUND_TOLLYST3, "TryOnceMoreSound_RT1"},
    {S::SOUND_SMILY, "SmileySound_RT1"},
    {S::SOUND_SELECT, "Selection_RT1"},
    {S::SOUND_TOLLYS1, "ComeOn_RT1"},
    {S::SOUND_TOLLYS2, "TollyHurryUp_RT1"},
    {S::SOUND_TOLLYH1, "FantasticWorkSound_RT1"},
    {S::SOUND_TOLLYH2, "Goinggreat_RT1"},
    {S::SOUND_TOLLYH3, "TollyIntelligentSound_RT1"},
    {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_RT1"},
    {S::SOUND_LEVELUP, "LevelUp_RT1"},
};
// Compares only the number of rows: a missing row stops the build, while two swapped rows still
// compile.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

SoundController_RT1::SoundController_RT1() : SoundControllerBase(kMusics, kSounds) {}
