/*
 * Ties plain words to the sound ids of the treatment's controller, so that the scene and the frame
 * actions of its clips can start or end an effect by name. They pass these words to playEffects:
 * the soup game starts "boil" when its panel opens and sends "boilstop" once the blending is over.
 * Both words lead to the same id and differ only in the action.
 */
#pragma once
// The scene's cue words: the effect's name in lower case plays it; six loops or long sounds also
// have a stop word. Matched exactly ("Germ" or "germ " plays nothing); no word names the end
// jingle.

#include "shell/kit/CueTable.hpp"
#include "treatments/ycat/YCT2/sound/SoundController_YCT2.hpp"

namespace cues_yct2 {
// A row with two fields plays its sound; Cue::Stop as a third field ends it. Not every loop has a
// stop word: "shiver", "drinksoup" and "write" loop in the sound table but can be ended only by
// id, as afterSoup does with stopSound. Check this before adding a word that starts a loop. Being
// inline, the table is one object however many sources include it.
inline constexpr CueRow table[] = {
    {"click", SoundController_YCT2::SOUND_CLICK},
    {"drop", SoundController_YCT2::SOUND_DROP},
    {"bedshit", SoundController_YCT2::SOUND_BEDSHIT},
    {"thermometer", SoundController_YCT2::SOUND_THERMOMETER},
    {"thermometerstop", SoundController_YCT2::SOUND_THERMOMETER, Cue::Stop},
    {"catpos", SoundController_YCT2::SOUND_CATPOS},
    {"catneg1", SoundController_YCT2::SOUND_CATNEG1},
    {"catneg2", SoundController_YCT2::SOUND_CATNEG2},
    {"star", SoundController_YCT2::SOUND_STAR},
    {"popup", SoundController_YCT2::SOUND_POPUP},
    {"highlight", SoundController_YCT2::SOUND_HIGHLIGHT},
    {"pour", SoundController_YCT2::SOUND_POUR},
    {"pourstop", SoundController_YCT2::SOUND_POUR, Cue::Stop},
    {"germ", SoundController_YCT2::SOUND_GERM},
    {"germstop", SoundController_YCT2::SOUND_GERM, Cue::Stop},
    {"spray", SoundController_YCT2::SOUND_SPRAY},
    {"textblink", SoundController_YCT2::SOUND_TEXTBLINK},
    {"clean", SoundController_YCT2::SOUND_CLEAN},
    {"cream", SoundController_YCT2::SOUND_CREAM},
    {"boil", SoundController_YCT2::SOUND_BOIL},
    {"boilstop", SoundController_YCT2::SOUND_BOIL, Cue::Stop},
    {"blender", SoundController_YCT2::SOUND_BLENDER},
    {"blenderstop", SoundController_YCT2::SOUND_BLENDER, Cue::Stop},
    {"write", SoundController_YCT2::SOUND_WRITE},
    {"catlaugh", SoundController_YCT2::SOUND_CATLAUGH},
    {"funny", SoundController_YCT2::SOUND_FUNNY},
    {"drinksoup", SoundController_YCT2::SOUND_DRINKSOUP},
    {"eat", SoundController_YCT2::SOUND_EAT},
    {"injection", SoundController_YCT2::SOUND_INJECTION},
    {"injectionstop", SoundController_YCT2::SOUND_INJECTION, Cue::Stop},
    {"sneeze", SoundController_YCT2::SOUND_SNEEZE},
    {"shiver", SoundController_YCT2::SOUND_SHIVER},
    {"select", SoundController_YCT2::SOUND_SELECT},
    {"comeon", SoundController_YCT2::SOUND_COMEON},
    {"hurryup", SoundController_YCT2::SOUND_HURRYUP},
    {"tollyst1", SoundController_YCT2::SOUND_TOLLYST1},
    {"tollyst2", SoundController_YCT2::SOUND_TOLLYST2},
    {"tollyst3", SoundController_YCT2::SOUND_TOLLYST3},
    {"tollyh1", SoundController_YCT2::SOUND_TOLLYH1},
    {"tollyh2", SoundController_YCT2::SOUND_TOLLYH2},
    {"tollyh3", SoundController_YCT2::SOUND_TOLLYH3},
    {"smily", SoundController_YCT2::SOUND_SMILY},
    {"tollyp1", SoundController_YCT2::SOUND_TOLLYP1},
    {"tollys3", SoundController_YCT2::SOUND_TOLLYS3},
};
}  // namespace cues_yct2
