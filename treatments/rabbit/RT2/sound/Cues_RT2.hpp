#pragma once
// The scene's cue words: each plays or stops one effect of the sound table. Matched exactly; no
// word names the end jingle, the click of the buttons or the report's voices, which go straight
// to the controller.

#include "shell/kit/CueTable.hpp"
#include "treatments/rabbit/RT2/sound/SoundController_RT2.hpp"

namespace cues_rt2 {
using S = SoundController_RT2;
inline constexpr CueRow table[] = {
    {"click", S::SOUND_CLICK},
    {"drop", S::SOUND_DROP},
    {"star", S::SOUND_STAR},
    {"starstop", S::SOUND_STAR, Cue::Stop},
    {"rabbit1", S::SOUND_RABBIT1},
    {"rabbit2", S::SOUND_RABBIT2},
    {"rabbit3", S::SOUND_RABBIT3},
    {"injection", S::SOUND_INJECTION},
    {"injectionstop", S::SOUND_INJECTION, Cue::Stop},
    {"removecarrot", S::SOUND_REMOVECARROT},
    {"highlight", S::SOUND_HIGHLIGHT},
    {"popup", S::SOUND_POPUP},
    {"germ", S::SOUND_GERM},
    {"germstop", S::SOUND_GERM, Cue::Stop},
    {"mixer", S::SOUND_MIXER},
    {"mixerstop", S::SOUND_MIXER, Cue::Stop},
    {"brush", S::SOUND_BRUSH},
    {"brushstop", S::SOUND_BRUSH, Cue::Stop},
    {"shower", S::SOUND_SHOWER},
    {"showerstop", S::SOUND_SHOWER, Cue::Stop},
    {"polisher", S::SOUND_POLISHER},
    {"polisherstop", S::SOUND_POLISHER, Cue::Stop},
    {"rabbitinjection", S::SOUND_RABBITINJECTION},
    {"rabbitlaugh", S::SOUND_RABBITLAUGH},
    {"watersuck", S::SOUND_WATERSUCK},
    {"rabbitno", S::SOUND_RABBITNO},
    {"germ1", S::SOUND_GERM1},
    {"germ2", S::SOUND_GERM2},
    {"tollyst1", S::SOUND_TOLLYST1},
    {"tollyst2", S::SOUND_TOLLYST2},
    {"tollyst3", S::SOUND_TOLLYST3},
    {"smily", S::SOUND_SMILY},
    {"select", S::SOUND_SELECT},
    {"tollys1", S::SOUND_TOLLYS1},
    {"tollys2", S::SOUND_TOLLYS2},
    {"tollyh1", S::SOUND_TOLLYH1},
    {"tollyh2", S::SOUND_TOLLYH2},
    {"tollyh3", S::SOUND_TOLLYH3},
    {"tollyp1", S::SOUND_TOLLYP1},
};
}  // namespace cues_rt2
