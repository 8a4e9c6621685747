#pragma once
// The scene's cue words, each playing or stopping one effect. The bandage's flight to the bin
// asks for "removebandage", which has no row and so stays silent; no word names the bandage
// sound or the end jingle.

#include "shell/kit/CueTable.hpp"
#include "treatments/turtle/TT2/sound/SoundController_TT2.hpp"

namespace cues_tt2 {
using S = SoundController_TT2;
inline constexpr CueRow table[] = {
    {"click", S::SOUND_CLICK},
    {"drop", S::SOUND_DROP},
    {"star", S::SOUND_STAR},
    {"popup", S::SOUND_POPUP},
    {"highlight", S::SOUND_HIGHLIGHT},
    {"write", S::SOUND_WRITE},
    {"writestop", S::SOUND_WRITE, Cue::Stop},
    {"towel", S::SOUND_TOWEL},
    {"towelstop", S::SOUND_TOWEL, Cue::Stop},
    {"scream", S::SOUND_SCREAM},
    {"legsin", S::SOUND_LEGSIN},
    {"legsout", S::SOUND_LEGSOUT},
    {"happy", S::SOUND_TURTLEHAPPY},
    {"eat", S::SOUND_TURTLEEAT},
    {"eatstop", S::SOUND_TURTLEEAT, Cue::Stop},
    {"removeneedle", S::SOUND_REMOVENEEDLE},
    {"spray", S::SOUND_SPRAY},
    {"spraystop", S::SOUND_SPRAY, Cue::Stop},
    {"stiches", S::SOUND_STICHES},
    {"glassscream", S::SOUND_GLASSSCREAM},
    {"needlescream", S::SOUND_NEEDLESCREAM},
    {"putthron", S::SOUND_PUTTHRON},
    {"lotionscream", S::SOUND_LOTIONSCREAM},
    {"tollyst1", S::SOUND_TOLLYST1},
    {"tollyst2", S::SOUND_TOLLYST2},
    {"tollyst3", S::SOUND_TOLLYST3},
    {"smily", S::SOUND_SMILY},
    {"select", S::SOUND_SELECT},
    {"tollys1", S::SOUND_TOLLYS1},
    {"tollys2", S::SOUND_TOLLYS2},
    {"tollys3", S::SOUND_TOLLYS3},
    {"tollyh1", S::SOUND_TOLLYH1},
    {"tollyh2", S::SOUND_TOLLYH2},
    {"tollyh3", S::SOUND_TOLLYH3},
    {"tollyp1", S::SOUND_TOLLYP1},
};
}  // namespace cues_tt2
