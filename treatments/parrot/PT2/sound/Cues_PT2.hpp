#pragma once
// The scene's cue words: each is its effect's constant without "SOUND_", in lower case, and
// plays that effect. Every effect has one but the end jingle, which the ending plays by id.

#include "shell/kit/CueTable.hpp"
#include "treatments/parrot/PT2/sound/SoundController_PT2.hpp"

namespace cues_pt2 {
using S = SoundController_PT2;
inline constexpr CueRow table[] = {
    {"click", S::SOUND_CLICK},
    {"drop", S::SOUND_DROP},
    {"star", S::SOUND_STAR},
    {"popup", S::SOUND_POPUP},
    {"highlight", S::SOUND_HIGHLIGHT},
    {"write", S::SOUND_WRITE},
    {"laugh", S::SOUND_LAUGH},
    {"scream", S::SOUND_SCREAM},
    {"injection", S::SOUND_INJECTION},
    {"bandage", S::SOUND_BANDAGE},
    {"spray", S::SOUND_SPRAY},
    {"parrotspray", S::SOUND_PARROTSPRAY},
    {"ice", S::SOUND_ICE},
    {"eat", S::SOUND_EAT},
    {"hurt", S::SOUND_HURT},
    {"found", S::SOUND_FOUND},
    {"squeak", S::SOUND_SQUEAK},
    {"removebandage", S::SOUND_REMOVEBANDAGE},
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
    {"tollys3", S::SOUND_TOLLYS3},
    {"saline", S::SOUND_SALINE},
};
}  // namespace cues_pt2
