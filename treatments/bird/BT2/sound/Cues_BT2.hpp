#pragma once
// The scene's cue words, each playing one effect; "writestop" stops the pen's scratching. No word
// names the stamp (nothing plays it) or the end jingle (played on the controller).

#include "shell/kit/CueTable.hpp"
#include "treatments/bird/BT2/sound/SoundController_BT2.hpp"

namespace cues_bt2 {
using S = SoundController_BT2;
inline constexpr CueRow table[] = {
    {"click", S::SOUND_CLICK},
    {"drop", S::SOUND_DROP},
    {"star", S::SOUND_STAR},
    {"popup", S::SOUND_POPUP},
    {"highlight", S::SOUND_HIGHLIGHT},
    {"write", S::SOUND_WRITE},
    {"writestop", S::SOUND_WRITE, Cue::Stop},
    {"shock", S::SOUND_SHOCK},
    {"eat", S::SOUND_EAT},
    {"brush", S::SOUND_BRUSH},
    {"laugh", S::SOUND_LAUGH},
    {"scan", S::SOUND_SCAN},
    {"found", S::SOUND_FOUND},
    {"birdbrush", S::SOUND_BIRDBRUSH},
    {"bone", S::SOUND_BONE},
    {"breath", S::SOUND_BREATH},
    {"buzzer", S::SOUND_BUZZER},
    {"shockmachine", S::SOUND_SHOCKMACHINE},
    {"laser1", S::SOUND_LASER1},
    {"laser2", S::SOUND_LASER2},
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
    {"scissor", S::SOUND_SCISSOR},
};
}  // namespace cues_bt2
