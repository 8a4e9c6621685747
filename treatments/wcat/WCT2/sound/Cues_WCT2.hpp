#pragma once
// The scene's cue words. "catpos" is the cat's laugh, like "catlaugh" (no word plays
// SOUND_CATPOS); "towel" and "towelstop" name the empty slot; "laugh" and "removeneedle" are
// sent by the steps but sound nothing. No word names the end jingle.

#include "shell/kit/CueTable.hpp"
#include "treatments/wcat/WCT2/sound/SoundController_WCT2.hpp"

namespace cues_wct2 {
using S = SoundController_WCT2;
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
    {"catpos", S::SOUND_CATLAUGH},
    {"catneg1", S::SOUND_CATNEG1},
    {"catneg2", S::SOUND_CATNEG2},
    {"bandage", S::SOUND_BANDAGE},
    {"injection", S::SOUND_INJECTION},
    {"injectionstop", S::SOUND_INJECTION, Cue::Stop},
    {"remove", S::SOUND_REMOVE},
    {"stiches", S::SOUND_STICHES},
    {"catlaugh", S::SOUND_CATLAUGH},
    {"scream", S::SOUND_CATSCREAM},
    {"hurt", S::SOUND_CATHURT},
    {"ice", S::SOUND_ICE},
    {"thorn", S::SOUND_THORN},
    {"eat", S::SOUND_EAT},
    {"creamhurt", S::SOUND_CREAMHURT},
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
};
// Words the steps send that have no sound.
inline constexpr std::string_view silent[] = {"laugh", "removeneedle"};
}  // namespace cues_wct2
