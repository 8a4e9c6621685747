#pragma once
// The scene's cue words, each playing one effect. "write" is never sent here but has its row;
// the stamp and the end jingle have no word: the reports and the end play them directly.

#include "shell/kit/CueTable.hpp"
#include "treatments/fish/FT2/sound/SoundController_FT2.hpp"

namespace cues_ft2 {
using S = SoundController_FT2;
inline constexpr CueRow table[] = {
    {"click", S::SOUND_CLICK},         {"drop", S::SOUND_DROP},
    {"star", S::SOUND_STAR},           {"popup", S::SOUND_POPUP},
    {"highlight", S::SOUND_HIGHLIGHT}, {"write", S::SOUND_WRITE},
    {"scan", S::SOUND_SCAN},           {"bone", S::SOUND_BONE},
    {"bandage", S::SOUND_BANDAGE},     {"removebandage", S::SOUND_REMOVEBANDAGE},
    {"jump", S::SOUND_FISHJUMP},       {"hurt", S::SOUND_HURT},
    {"fooddrop", S::SOUND_FOODDROP},   {"found", S::SOUND_FOUND},
    {"tollyst1", S::SOUND_TOLLYST1},   {"tollyst2", S::SOUND_TOLLYST2},
    {"tollyst3", S::SOUND_TOLLYST3},   {"smily", S::SOUND_SMILY},
    {"select", S::SOUND_SELECT},       {"tollys1", S::SOUND_TOLLYS1},
    {"tollys2", S::SOUND_TOLLYS2},     {"tollyh1", S::SOUND_TOLLYH1},
    {"tollyh2", S::SOUND_TOLLYH2},     {"tollyh3", S::SOUND_TOLLYH3},
    {"tollyp1", S::SOUND_TOLLYP1},
};
}  // namespace cues_ft2
