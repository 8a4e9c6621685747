/*
 * Lists the sound resource behind each id of the teeth treatment and hands both lists to the
 * shared sound base, which does the rest of the work. The cue words reach these rows through the
 * same ids.
 */
#include "treatments/rabbit/RT2/sound/SoundController_RT2.hpp"

#include <iterator>

namespace {
using S = SoundController_RT2;
// Gives the last column a readable name; rows without it leave that field at its default.
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_RT2", 0.3, loop},
};

// Rows follow the id order, from 0 to 32. Each looping row has a stop word in the cue table, and a
// new one needs some way to be stopped too.
constexpr SoundRow kSounds[] = {
    {S::SOUND_INJECTION, "Injection_RT2", 1, loop},
    {S::SOUND_STAR, "StarSound_RT2"},
    {S::SOUND_DROP, "DropSound_RT2", 0.5},
    {S::SOUND_GERM, "GermSound_RT2", 1, loop},
    {S::SOUND_RABBIT1, "Rabbit1_RT2"},
    {S::SOUND_RABBIT2, "Rabbit2_RT2"},
    {S::SOUND_RABBIT3, "Rabbit3_RT2"},
    {S::SOUND_MIXER, "MixerSound_RT2", 1, loop},
    {S::SOUND_CLICK, "ClickSound_RT2"},
    {S::SOUND_BRUSH, "BrushSound_RT2"},
    {S::SOUND_SHOWER, "ShowerSound_RT2", 2, loop},
    {S::SOUND_REMOVECARROT, "RemoveCarrot_RT2"},
    {S::SOUND_POPUP, "PopUp_RT2"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_RT2"},
    // The polisher hums with the brush's sound, looping while it is held.
    {S::SOUND_POLISHER, "BrushSound_RT2", 1, loop},
    {S::SOUND_RABBITINJECTION, "RabbitInjection_RT2"},
    {S::SOUND_RABBITLAUGH, "RabbitLaugh_RT2"},
    {S::SOUND_WATERSUCK, "WaterSuck_RT2"},
    {S::SOUND_RABBITNO, "RabbitNo_RT2"},
    {S::SOUND_GERM1, "Germ1_RT2"},
    {S::SOUND_GERM2, "Germ2_RT2"},
    {S::SOUND_TOLLYST1, "TollyGreatJobSound_RT2"},
    {S::SOUND_TOLLYST2, "GreatEffortSound_RT2"},
    {S::SOUND_TOLLYST3, "TryOnceMoreSound_RT2"},
    {S::SOUND_SMILY, "SmileySound_RT2"},
    {S::SOUND_SELECT, "Selection_RT2"},
    {S::SOUND_TOLLYS1, "ComeOn_RT2"},
    {S::SOUND_TOLLYS2, "TollyHurryUp_RT2"},
    {S::SOUND_TOLLYH1, "AmazingSound_RT2"},
    {S::SOUND_TOLLYH2, "FabulousSound_RT2"},
    {S::SOUND_TOLLYH3, "Great_RT2"},
    {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_RT2"},
    {S::SOUND_LEVELUP, "LevelUp_RT2"},
};
// Checks the number of rows alone, so two swapped rows would still compile.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

// The tables have static storage and so outlive every controller.
SoundController_RT2::SoundController_RT2() : SoundControllerBase(kMusics, kSounds) {}
