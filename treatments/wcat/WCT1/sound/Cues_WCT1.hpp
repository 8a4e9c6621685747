#pragma once
// The scene's cue words. "catpos" is the cat's laugh, like "catlaugh"; "laugh" and "happy" are
// sent by the steps but sound nothing (the laugh's own cue comes with the pose); no word names
// the end jingle, the report voices' "smily" comes straight from the controller at the end.

#include "shell/kit/CueTable.hpp"
#include "treatments/wcat/WCT1/sound/SoundController_WCT1.hpp"

namespace cues_wct1 {
using S = SoundController_WCT1;
inline constexpr CueRow table[] = {
    {"click", S::SOUND_CLICK},
    {"drop", S::SOUND_DROP},
    {"star", S::SOUND_STAR},
    {"popup", S::SOUND_POPUP},
    {"highlight", S::SOUND_HIGHLIGHT},
    {"writestop", S::SOUND_WRITE, Cue::Stop},
    {"towel", S::SOUND_TOWEL},
    {"towelstop", S::SOUND_TOWEL, Cue::Stop},
    {"catpos", S::SOUND_CATLAUGH},
    {"catneg1", S::SOUND_CATNEG1},
    {"catneg2", S::SOUND_CATNEG2},
    {"bandage", S::SOUND_BANDAGE},
    {"injection", S::SOUND_INJECTION},
    {"injectionstop", S::SOUND_INJECTION, Cue::Stop},
    {"scan", S::SOUND_SCAN},
    {"scanstop", S::SOUND_SCAN, Cue::Stop},
    {"found", S::SOUND_FOUND},
    {"catscream", S::SOUND_CATSCREAM},
    {"fan", S::SOUND_FAN},
    {"catlaugh", S::SOUND_CATLAUGH},
    {"moniter", S::SOUND_MONITER},
    {"fastbeat", S::SOUND_FASTBEAT},
    {"slowbeat", S::SOUND_SLOWBEAT},
    {"cathurt", S::SOUND_CATHURT},
    {"catsobbing", S::SOUND_CATSOB},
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
    {"scissor", S::SOUND_SCISSOR},
};
// Words the steps send that have no sound.
inline constexpr std::string_view silent[] = {"laugh", "happy"};
}  // namespace cues_wct1
