/*
 * Lists the treatment's music and effects and hands both tables to the shared sound controller.
 * Each row ties an id from the header to a sound's name, with optional values after it.
 */
#include "treatments/parrot/PT2/sound/SoundController_PT2.hpp"

#include <iterator>

namespace {
using S = SoundController_PT2;
// Gives the bare flag at the end of a row a readable name. The fields go by position, so a looped
// row has to write the third value too, as SOUND_INJECTION does with 1.
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_PT2", 0.3, loop},
};

constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_PT2"},
    {S::SOUND_DROP, "DropSound_PT2"},
    {S::SOUND_STAR, "StarSound_PT2"},
    {S::SOUND_POPUP, "PopUp_PT2"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_PT2"},
    {S::SOUND_WRITE, "WriteSound_PT2", 0.3, loop},
    {S::SOUND_LAUGH, "ParrotLaugh_PT2"},
    {S::SOUND_SCREAM, "ScremSound_PT2"},
    {S::SOUND_INJECTION, "Injection_PT2", 1, loop},
    {S::SOUND_BANDAGE, "Bandage_PT2"},
    {S::SOUND_SPRAY, "SpraySound_PT2", 1, loop},
    {S::SOUND_PARROTSPRAY, "ParrotSpray_PT2"},
    {S::SOUND_ICE, "IceSound_PT2"},
    {S::SOUND_EAT, "EatSound_PT2"},
    {S::SOUND_HURT, "HurtSound_PT2"},
    {S::SOUND_FOUND, "FoundSound_PT2"},
    {S::SOUND_SQUEAK, "ParrotSqueak_PT2"},
    {S::SOUND_REMOVEBANDAGE, "Removebandage_PT2"},
    {S::SOUND_TOLLYST1, "TollyGreatJobSound_PT2"},
    {S::SOUND_TOLLYST2, "GreatEffortSound_PT2"},
    {S::SOUND_TOLLYST3, "Tryagain_PT2"},
    {S::SOUND_SMILY, "SmileySound_PT2"},
    {S::SOUND_SELECT, "Selection_PT2"},
    {S::SOUND_TOLLYS1, "ComeOn_PT2"},
    {S::SOUND_TOLLYS2, "TollyHurryUp_PT2"},
    {S::SOUND_TOLLYH1, "BrilliantSound_PT2"},
    {S::SOUND_TOLLYH2, "SuperbSound_PT2"},
    {S::SOUND_TOLLYH3, "WelldoneSound_PT2"},
    {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_PT2"},
    {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_PT2"},
    {S::SOUND_LEVELUP, "LevelUp_PT2"},
    {S::SOUND_SALINE, "SalineSound_PT2", 3},
};
// Compares only the number of rows: a forgotten row fails to compile, but swapped rows or a
// repeated id do not, so the order is kept by hand.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

SoundController_PT2::SoundController_PT2() : SoundControllerBase(kMusics, kSounds) {}
