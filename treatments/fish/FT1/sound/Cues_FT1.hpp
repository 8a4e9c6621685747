#pragma once
// The scene's cue words: each is its effect's constant without "SOUND_", in lower case, and
// plays that effect. Every effect has one but the end jingle, which nothing plays.

#include "shell/kit/CueTable.hpp"
#include "treatments/fish/FT1/sound/SoundController_FT1.hpp"

namespace cues_ft1 {
using S = SoundController_FT1;
inline constexpr CueRow table[] = {
    {"click", S::SOUND_CLICK},
    {"drop", S::SOUND_DROP},
    {"star", S::SOUND_STAR},
    {"popup", S::SOUND_POPUP},
    {"highlight", S::SOUND_HIGHLIGHT},
    {"write", S::SOUND_WRITE},
    {"jump", S::SOUND_JUMP},
    {"watersuck", S::SOUND_WATERSUCK},
    {"moniter", S::SOUND_MONITER},
    {"shock", S::SOUND_SHOCK},
    {"creamdrop", S::SOUND_CREAMDROP},
    {"stamp", S::SOUND_STAMP},
    {"ball", S::SOUND_BALL},
    {"bubble", S::SOUND_BUBBLE},
    {"heartbeat", S::SOUND_HEARTBEAT},
    {"airpump", S::SOUND_AIRPUMP},
    {"shockmachine", S::SOUND_SHOCKMACHINE},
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
}  // namespace cues_ft1
