#pragma once
// The scene's cue words: the effect's name in lower case plays it; the towel, the star and the
// syringe also have a stop word. No word names the end jingle, and the scene's third coaxing
// entry "tollys3" has no row (the settings list it silent): this treatment has two coaxing
// voices.

#include "shell/kit/CueTable.hpp"
#include "treatments/rabbit/RT1/sound/SoundController_RT1.hpp"

namespace cues_rt1 {
using S = SoundController_RT1;
inline constexpr CueRow table[] = {
    {"click", S::SOUND_CLICK},
    {"drop", S::SOUND_DROP},
    {"towel", S::SOUND_TOWEL},
    {"towelstop", S::SOUND_TOWEL, Cue::Stop},
    {"star", S::SOUND_STAR},
    {"starstop", S::SOUND_STAR, Cue::Stop},
    {"powder", S::SOUND_POWDER},
    {"rabbit1", S::SOUND_RABBIT1},
    {"rabbit2", S::SOUND_RABBIT2},
    {"rabbit3", S::SOUND_RABBIT3},
    {"nailcutter", S::SOUND_NAILCUTTER},
    {"injection", S::SOUND_INJECTION},
    {"injectionstop", S::SOUND_INJECTION, Cue::Stop},
    {"spray", S::SOUND_SPRAY},
    {"removeneedle", S::SOUND_REMOVENEEDLE},
    {"highlight", S::SOUND_HIGHLIGHT},
    {"popup", S::SOUND_POPUP},
    {"bandage", S::SOUND_BANDAGE},
    {"rabbitlaugh", S::SOUND_RABBITLAUGH},
    {"thron", S::SOUND_THRON},
    {"removebandage", S::SOUND_REMOVEBANDAGE},
    {"rabbitshake", S::SOUND_RABBITSHAKE},
    {"rabbitno", S::SOUND_RABBITNO},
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
}  // namespace cues_rt1
