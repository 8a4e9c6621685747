/*
 * Gives the scene's sounds short words, so its code can write playEffects("happy") without naming
 * an effect id. A plain row plays its effect, and a row with Cue::Stop ends the effect of the same
 * id. The ids come from SoundController_TT1, so the words stay valid when the numbers there
 * change.
 */
#pragma once
// The scene's cue words, each playing or stopping one effect; seven stop words end the loops and
// the towel. No word names the end jingle.

#include "shell/kit/CueTable.hpp"
#include "treatments/turtle/TT1/sound/SoundController_TT1.hpp"

namespace cues_tt1 {
// The word need not resemble the id: "happy" plays SOUND_TURTLEHAPPY. A start word and its stop
// word must name the same id, as "injection" and "injectionstop" do. That pair, like scan and
// brush, belongs to a looping effect, which goes on until its stop word is used. A new effect gets
// a word only by a row here; the size check on the sound table does not cover this one.
inline constexpr CueRow table[] = {
    {"click", SoundController_TT1::SOUND_CLICK},
    {"drop", SoundController_TT1::SOUND_DROP},
    {"star", SoundController_TT1::SOUND_STAR},
    {"popup", SoundController_TT1::SOUND_POPUP},
    {"highlight", SoundController_TT1::SOUND_HIGHLIGHT},
    {"write", SoundController_TT1::SOUND_WRITE},
    {"writestop", SoundController_TT1::SOUND_WRITE, Cue::Stop},
    {"towel", SoundController_TT1::SOUND_TOWEL},
    {"towelstop", SoundController_TT1::SOUND_TOWEL, Cue::Stop},
    {"scan", SoundController_TT1::SOUND_SCAN},
    {"scanstop", SoundController_TT1::SOUND_SCAN, Cue::Stop},
    {"bone", SoundController_TT1::SOUND_BONE},
    {"bandage", SoundController_TT1::SOUND_BANDAGE},
    {"injection", SoundController_TT1::SOUND_INJECTION},
    {"injectionstop", SoundController_TT1::SOUND_INJECTION, Cue::Stop},
    {"brush", SoundController_TT1::SOUND_BRUSH},
    {"brushstop", SoundController_TT1::SOUND_BRUSH, Cue::Stop},
    {"scream", SoundController_TT1::SOUND_SCREAM},
    {"legsin", SoundController_TT1::SOUND_LEGSIN},
    {"legsout", SoundController_TT1::SOUND_LEGSOUT},
    {"happy", SoundController_TT1::SOUND_TURTLEHAPPY},
    {"found", SoundController_TT1::SOUND_FOUND},
    {"funny", SoundController_TT1::SOUND_FUNNY},
    {"polishstar", SoundController_TT1::SOUND_POLISHSTAR},
    {"turtlepolish", SoundController_TT1::SOUND_TURTLEPOLISH},
    {"removebandage", SoundController_TT1::SOUND_REMOVEBANDAGE},
    {"turtleno", SoundController_TT1::SOUND_TURTLENO},
    {"tollyst1", SoundController_TT1::SOUND_TOLLYST1},
    {"tollyst2", SoundController_TT1::SOUND_TOLLYST2},
    {"tollyst3", SoundController_TT1::SOUND_TOLLYST3},
    {"smily", SoundController_TT1::SOUND_SMILY},
    {"select", SoundController_TT1::SOUND_SELECT},
    {"tollys1", SoundController_TT1::SOUND_TOLLYS1},
    {"tollys2", SoundController_TT1::SOUND_TOLLYS2},
    {"tollys3", SoundController_TT1::SOUND_TOLLYS3},
    {"tollyh1", SoundController_TT1::SOUND_TOLLYH1},
    {"tollyh2", SoundController_TT1::SOUND_TOLLYH2},
    {"tollyh3", SoundController_TT1::SOUND_TOLLYH3},
    {"tollyp1", SoundController_TT1::SOUND_TOLLYP1},
};
}  // namespace cues_tt1
