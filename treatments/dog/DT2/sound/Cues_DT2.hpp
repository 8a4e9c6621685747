#pragma once
// The scene's 47 cue words, in the table's order. A word plays the effect named SOUND_ and the
// word in capitals ("tongueExp" plays SOUND_TONGUEEXP), except "removegerms" and the twelve music
// toys, each of which plays its toy's tune. The syringe's own sound and the end jingle have no
// word.

#include "shell/kit/CueTable.hpp"
#include "treatments/dog/DT2/sound/SoundController_DT2.hpp"

namespace cues_dt2 {
using S = SoundController_DT2;
inline constexpr CueRow table[] = {
    {"click", S::SOUND_CLICK},
    {"drop", S::SOUND_DROP},
    {"star", S::SOUND_STAR},
    {"popup", S::SOUND_POPUP},
    {"highlight", S::SOUND_HIGHLIGHT},
    {"write", S::SOUND_WRITE},
    {"germs", S::SOUND_GERMS},
    {"removegerms", S::SOUND_GERMSREMOVE},
    {"putgerms", S::SOUND_PUTGERMS},
    {"miss", S::SOUND_MISS},
    {"watersuck", S::SOUND_WATERSUCK},
    {"creamdrop", S::SOUND_CREAMDROP},
    {"scream", S::SOUND_SCREAM},
    {"tongueExp", S::SOUND_TONGUEEXP},
    {"itchingExp", S::SOUND_ITCHINGEXP},
    {"germ1", S::SOUND_GERM1},
    {"germ2", S::SOUND_GERM2},
    {"germ3", S::SOUND_GERM3},
    {"germ4", S::SOUND_GERM4},
    {"injgerm", S::SOUND_INJGERM},
    {"waxmachine", S::SOUND_WAXMACHINE},
    {"FD_headphone", S::SOUND_HEADPHONE},
    {"pour", S::SOUND_POUR},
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
    {"whoops", S::SOUND_WHOOPS},
    {"FD_taperecorder", S::SOUND_TAPE},
    {"FD_rattle", S::SOUND_RATTLE},
    {"FD_toy", S::SOUND_DOLL},
    {"FD_guitar", S::SOUND_GUITAR},
    {"FD_piano", S::SOUND_PIANO},
    {"FD_drum", S::SOUND_DRUM},
    {"FD_trumpet", S::SOUND_TRUMPET},
    {"FD_xylophone", S::SOUND_XYLOPHONE},
    {"FD_basari", S::SOUND_FLUTE},
    {"FD_violne", S::SOUND_VIOLNE},
    {"FD_musictoy", S::SOUND_PANFLUTE},
    {"laugh", S::SOUND_LAUGH},
};
}  // namespace cues_dt2
