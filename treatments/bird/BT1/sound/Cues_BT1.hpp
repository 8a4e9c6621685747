#pragma once
// The scene's cue words: each plays one effect, and the words ending in "stop" stop theirs. The
// stamp and the end jingle have no word: the ending plays the jingle by id, and nothing plays
// the stamp.

#include "shell/kit/CueTable.hpp"
#include "treatments/bird/BT1/sound/SoundController_BT1.hpp"

namespace cues_bt1 {
using S = SoundController_BT1;
inline constexpr CueRow table[] = {
    {"click", S::SOUND_CLICK},
    {"drop", S::SOUND_DROP},
    {"star", S::SOUND_STAR},
    {"popup", S::SOUND_POPUP},
    {"highlight", S::SOUND_HIGHLIGHT},
    {"write", S::SOUND_WRITE},
    {"writestop", S::SOUND_WRITE, Cue::Stop},
    {"injection", S::SOUND_INJECTION},
    {"injectionstop", S::SOUND_INJECTION, Cue::Stop},
    {"thermometer", S::SOUND_THERMOMETER},
    {"thermometerstop", S::SOUND_THERMOMETER, Cue::Stop},
    {"textblink", S::SOUND_TEXTBLINK},
    {"germ", S::SOUND_GERM},
    {"germstop", S::SOUND_GERM, Cue::Stop},
    {"creamdrop", S::SOUND_CREAMDROP},
    {"laugh", S::SOUND_LAUGH},
    {"hurt", S::SOUND_HURT},
    {"scream", S::SOUND_SCREAM},
    {"sip", S::SOUND_SIP},
    {"bubble", S::SOUND_BUBBLE},
    {"vomit", S::SOUND_VOMIT},
    {"stomachache", S::SOUND_STOMACHACHE},
    {"laser", S::SOUND_LASER},
    {"germ1", S::SOUND_GERM1},
    {"germ2", S::SOUND_GERM2},
    {"select", S::SOUND_SELECT},
    {"comeon", S::SOUND_COMEON},
    {"hurryup", S::SOUND_HURRYUP},
    {"tollyst1", S::SOUND_TOLLYST1},
    {"tollyst2", S::SOUND_TOLLYST2},
    {"tollyst3", S::SOUND_TOLLYST3},
    {"tollyh1", S::SOUND_TOLLYH1},
    {"tollyh2", S::SOUND_TOLLYH2},
    {"tollyh3", S::SOUND_TOLLYH3},
    {"smily", S::SOUND_SMILY},
    {"tollyp1", S::SOUND_TOLLYP1},
    {"tollys3", S::SOUND_TOLLYS3},
};
}  // namespace cues_bt1
