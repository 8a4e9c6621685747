/*
 * Maps cue words to the effect ids of the controller. A row with two values takes CueRow's default
 * action, while the three rows that give `stop` end an effect another row starts: "scanstop" ends
 * "scan", "ultramachinestop" ends "ultramachine" and "pourstop" ends "pour". Ids are written as
 * constants, so renumbering an effect leaves its word working.
 */
#pragma once
// The scene's cue words (playEffects): each plays or stops exactly one effect. Matched exactly,
// so a capital letter or a trailing blank plays nothing. No word names SOUND_LEVELUP.

#include "shell/kit/CueTable.hpp"
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"

namespace cues_yct1 {
using S = SoundController_YCT1;
constexpr Cue stop = Cue::Stop;
// Rows do not follow the id order, so a lookup has to compare words and cannot index by id. "eat"
// and "sip" start looping effects as well but have no stop word here; they are ended by id.
inline constexpr CueRow table[] = {
    {"click", S::SOUND_CLICK},
    {"catlaugh", S::SOUND_CATLAUGH},
    {"drop", S::SOUND_DROP},
    {"removebone", S::SOUND_REMOVEBONE},
    {"catpos", S::SOUND_CATPOS},
    {"thron", S::SOUND_THRON},
    {"catneg1", S::SOUND_CATNEG1},
    {"bubble", S::SOUND_BUBBLE},
    {"catneg2", S::SOUND_CATNEG2},
    {"shake", S::SOUND_OBJECTSHAKE},
    {"scan", S::SOUND_SCAN},
    {"eat", S::SOUND_EAT},
    {"scanstop", S::SOUND_SCAN, stop},
    {"smily", S::SOUND_SMILY},
    {"bonefound", S::SOUND_BONEFOUND},
    {"tollys1", S::SOUND_TOLLYS1},
    {"ultramachine", S::SOUND_ULTRA},
    {"tollys2", S::SOUND_TOLLYS2},
    {"ultramachinestop", S::SOUND_ULTRA, stop},
    {"tollys3", S::SOUND_TOLLYS3},
    {"pushbone", S::SOUND_PUSHBONE},
    {"tollyh1", S::SOUND_TOLLYH1},
    {"vomit", S::SOUND_VOMIT},
    {"tollyh2", S::SOUND_TOLLYH2},
    {"star", S::SOUND_STAR},
    {"tollyh3", S::SOUND_TOLLYH3},
    {"popup", S::SOUND_POPUP},
    {"tollyst2", S::SOUND_TOLLYST2},
    {"pour", S::SOUND_POUR},
    {"tollyst1", S::SOUND_TOLLYST1},
    {"pourstop", S::SOUND_POUR, stop},
    {"tollyp1", S::SOUND_TOLLYP1},
    {"highlight", S::SOUND_HIGHLIGHT},
    {"whoops", S::SOUND_WHOOPS},
    {"catmassage", S::SOUND_CATMASSAGE},
    {"miss", S::SOUND_MISS},
    {"syrup", S::SOUND_SYRUP},
    {"sip", S::SOUND_SIP},
};
}  // namespace cues_yct1
