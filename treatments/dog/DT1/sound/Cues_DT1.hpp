/*
 * Joins two vocabularies: the short strings a scene plays its sounds by, and the numeric effect
 * ids of SoundController_DT1. It is constant data with no state of its own. A row gives a word and
 * an id, and a row that also carries Cue::Stop is there to end that effect instead of starting it.
 * The id then leads to a named sound through the controller's own table.
 */
#pragma once
// The scene's cue words, one effect each; the stop words end the loops. No word names the end
// jingle.

#include "shell/kit/CueTable.hpp"
#include "treatments/dog/DT1/sound/SoundController_DT1.hpp"

namespace cues_dt1 {
// The four effects that SoundController_DT1 marks as looping (injection, germs, spray, tongueExp)
// have a stop word here, so a new looping effect needs one too. The stop words icestop and
// writestop belong to effects without the loop flag. Being inline, the table is one object however
// many sources include it.
inline constexpr CueRow table[] = {
    {"click", SoundController_DT1::SOUND_CLICK},
    {"drop", SoundController_DT1::SOUND_DROP},
    {"star", SoundController_DT1::SOUND_STAR},
    {"popup", SoundController_DT1::SOUND_POPUP},
    {"highlight", SoundController_DT1::SOUND_HIGHLIGHT},
    {"write", SoundController_DT1::SOUND_WRITE},
    {"injection", SoundController_DT1::SOUND_INJECTION},
    {"germs", SoundController_DT1::SOUND_GERMS},
    {"removegerms", SoundController_DT1::SOUND_GERMSREMOVE},
    {"putgerms", SoundController_DT1::SOUND_PUTGERMS},
    {"scream", SoundController_DT1::SOUND_SCREAM},
    {"spray", SoundController_DT1::SOUND_SPRAY},
    {"ice", SoundController_DT1::SOUND_ICE},
    {"bandage", SoundController_DT1::SOUND_BANDAGE},
    {"removebandage", SoundController_DT1::SOUND_REMOVEBANDAGE},
    {"eat", SoundController_DT1::SOUND_EAT},
    {"stamp", SoundController_DT1::SOUND_STAMP},
    {"tongueExp", SoundController_DT1::SOUND_TONGUEEXP},
    {"itchingExp", SoundController_DT1::SOUND_ITCHINGEXP},
    {"germ1", SoundController_DT1::SOUND_GERM1},
    {"germ2", SoundController_DT1::SOUND_GERM2},
    {"tollyst1", SoundController_DT1::SOUND_TOLLYST1},
    {"tollyst2", SoundController_DT1::SOUND_TOLLYST2},
    {"tollyst3", SoundController_DT1::SOUND_TOLLYST3},
    {"smily", SoundController_DT1::SOUND_SMILY},
    {"select", SoundController_DT1::SOUND_SELECT},
    {"tollys1", SoundController_DT1::SOUND_TOLLYS1},
    {"tollys2", SoundController_DT1::SOUND_TOLLYS2},
    {"tollyh1", SoundController_DT1::SOUND_TOLLYH1},
    {"tollyh2", SoundController_DT1::SOUND_TOLLYH2},
    {"tollyh3", SoundController_DT1::SOUND_TOLLYH3},
    {"tollyp1", SoundController_DT1::SOUND_TOLLYP1},
    {"tollys3", SoundController_DT1::SOUND_TOLLYS3},
    {"laugh", SoundController_DT1::SOUND_LAUGH},
    {"countdown", SoundController_DT1::SOUND_COUNTDOWN},
    {"injectionstop", SoundController_DT1::SOUND_INJECTION, Cue::Stop},
    {"germsstop", SoundController_DT1::SOUND_GERMS, Cue::Stop},
    {"spraystop", SoundController_DT1::SOUND_SPRAY, Cue::Stop},
    {"tongueExpstop", SoundController_DT1::SOUND_TONGUEEXP, Cue::Stop},
    {"icestop", SoundController_DT1::SOUND_ICE, Cue::Stop},
    {"writestop", SoundController_DT1::SOUND_WRITE, Cue::Stop},
};
}  // namespace cues_dt1
