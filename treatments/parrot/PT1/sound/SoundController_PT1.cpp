/*
 * Lists the treatment's music and effects as two constant tables and hands them to the shared
 * sound base class. A row ties an id from the header to an asset name, with optional values after
 * it. The scene and its clips then use the ids alone.
 */
#include "treatments/parrot/PT1/sound/SoundController_PT1.hpp"

#include <iterator>

namespace {
using S = SoundController_PT1;
// Gives the rows' last flag a readable name. A looping effect runs until it is stopped, so each
// start needs a matching stopSound.
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_PT1", 0.3, loop},
};

// Rows follow the ids' order. A looping row must write its third value, even as 1, to reach the
// flag.
constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_PT1"},
    {S::SOUND_DROP, "DropSound_PT1"},
    {S::SOUND_STAR, "StarSound_PT1"},
    {S::SOUND_POPUP, "PopUp_PT1"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_PT1"},
    {S::SOUND_WRITE, "WriteSound_PT1", 0.3},
    {S::SOUND_LAUGH, "ParrotLaugh_PT1"},
    {S::SOUND_SCREAM, "ScremSound_PT1"},
    {S::SOUND_FASTBEAT, "FastBeat_PT1"},
    {S::SOUND_SLOWBEAT, "SlowBeat_PT1", 1, loop},
    {S::SOUND_MONITER, "MoniterSound_PT1", 0.5, loop},
    {S::SOUND_SHOCK, "ShockSound_PT1"},
    {S::SOUND_ICE, "IceSound_PT1"},
    {S::SOUND_INJECTION, "Injection_PT1", 1, loop},
    {S::SOUND_CREAM, "CreamDrop_PT1"},
    {S::SOUND_SCRATCH, "ScratchSound_PT1"},
    {S::SOUND_FOUND, "FoundSound_PT1"},
    {S::SOUND_BANDAGE, "Bandage_PT1"},
    {S::SOUND_SHOCKMACHINE, "ShockMachine_PT1"},
    {S::SOUND_POUR, "PourSound_PT1"},
    {S::SOUND_SQUEAK, "ParrotSqueak_PT1"},
    {S::SOUND_TOLLYST1, "TollyGreatJobSound_PT1"},
    {S::SOUND_TOLLYST2, "GreatEffortSound_PT1"},
    {S::SOUND_TOLLYST3, "TryOnceMoreSound_PT1"},
    {S::SOUND_SMILY, "SmileySound_PT1"},
    {S::SOUND_SELECT, "Selection_PT1"},
    {S::SOUND_TOLLYS1, "ComeOn_PT1"},
    {S::SOUND_TOLLYS2, "TollyHurryUp_PT1"},
    {S::SOUND_TOLLYH1, "KeepItUpSound_PT1"},
    {S::SOUND_TOLLYH2, "VeryGood_PT1"},
    {S::SOUND_TOLLYH3, "TollyGoodWorkSound_PT1"},
    {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_PT1"},
    {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_PT1"},
    {S::SOUND_SCISSOR, "ScissorSound_PT1", 1, loop},
    {S::SOUND_LEVELUP, "LevelUp_PT1"},
    {S::SOUND_SALINE, "SalineSound_PT1"},
};
// Catches a missing or surplus row, but not two rows swapped.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

SoundController_PT1::SoundController_PT1() : SoundControllerBase(kMusics, kSounds) {}
