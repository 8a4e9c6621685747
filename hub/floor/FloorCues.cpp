/*
 * Plays the floor's sounds by cue word, so that callers such as the notepad and the weather pass a
 * plain string and need no sound ids. playEffects hands the table and the hub's sound controller
 * to a CuePlayer, which looks the word up. The compiler does not check these strings: a word
 * renamed in the table must be renamed at its callers too, or its sound is silently lost.
 */
#include "hub/floor/FloorCues.hpp"

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"

using S = SoundController_GamePlay;

// The size is part of the type and is repeated in the header, so a new row means raising 70 in
// both places. One row too many does not compile, but one too few leaves an empty row at the end
// without an error. Words are kept exactly as callers spell them, "calender" included.
const std::array<CueRow, 70> FLOOR_CUES{{
    {"click", S::SOUND_CLICK},
    {"laugh", S::SOUND_LAUGH},
    {"star", S::SOUND_STAR},
    {"welcomedoctor", S::SOUND_WELCOMEDOCTOR},
    {"letshavefun", S::SOUND_LETSHAVEFUN},
    {"giggle", S::SOUND_GIGGLE},
    {"haha", S::SOUND_HAHA},
    {"lala", S::SOUND_LALA},
    {"diag1", S::SOUND_DIAG1},
    {"diag2", S::SOUND_DIAG2},
    {"diag3", S::SOUND_DIAG3},
    {"diag4", S::SOUND_DIAG4},
    {"diag5", S::SOUND_DIAG5},
    {"ohno", S::SOUND_OHNO},
    {"petwrong", S::SOUND_PETNO},  // not by the rule
    {"exitdiag", S::SOUND_EXITDIAG},
    {"newdaydiag", S::SOUND_NEWDAYDIAG},
    {"hdiag1", S::SOUND_HDIAG1},
    {"hdiag3", S::SOUND_HDIAG3},
    {"hdiag4", S::SOUND_HDIAG4},
    {"hdiag5", S::SOUND_HDIAG5},
    {"hdiag6", S::SOUND_HDIAG6},
    {"hdiag7", S::SOUND_HDIAG7},
    {"hdiag8", S::SOUND_HDIAG8},
    {"hdiag9", S::SOUND_HDIAG9},
    {"hdiag10", S::SOUND_HDIAG10},
    {"hdiag11", S::SOUND_HDIAG11},
    {"smily", S::SOUND_SMILY},
    {"whattoeat", S::SOUND_WHATTOEAT},
    {"delicious", S::SOUND_DELICIOUS},
    {"yummy", S::SOUND_YUMMY},
    {"notepadopen", S::SOUND_NOTEPADOPEN},
    {"notepadclose", S::SOUND_NOTEPADCLOSE},
    {"ring", S::SOUND_RING},
    {"hi", S::SOUND_HI},
    {"door", S::SOUND_DOOR},
    {"thanks", S::SOUND_THANKS},
    {"eat", S::SOUND_EAT},
    {"drink", S::SOUND_DRINK},
    {"pour", S::SOUND_POUR},
    {"shake1", S::SOUND_SHAKE1},
    {"shake2", S::SOUND_SHAKE2},
    {"shake3", S::SOUND_SHAKE3},
    {"camera", S::SOUND_CAMERA},
    {"rain", S::SOUND_RAIN},
    {"snowfall", S::SOUND_SNOWFALL},
    {"plane", S::SOUND_PLANE},
    {"patientycat", S::SOUND_CATAFRAID},  // the pets: not by the rule
    {"patientwcat", S::SOUND_CATAFRAID},
    {"patientrabbit", S::SOUND_RABBITAFRAID},
    {"patientturtle", S::SOUND_TURTLEAFRAID},
    {"patientparrot", S::SOUND_BIRDAFRAID},
    {"patientbird", S::SOUND_BIRDAFRAID},
    {"patientdog", S::SOUND_DOGAFRAID},
    {"levelup", S::SOUND_LEVELUP},
    {"updiag1", S::SOUND_UPDIAG1},
    {"mobile", S::SOUND_MOBILE},
    {"takecall", S::SOUND_TAKECALL},
    {"parrotbirdlobby", S::SOUND_PARROTBIRDLOBBY},
    {"bunnydoglobby", S::SOUND_BUNNYDOGLOBBY},
    {"catlobby", S::SOUND_CATLOBBY},
    {"turtlelobby", S::SOUND_TURTLELOBBY},
    {"fight", S::SOUND_FIGHT},
    {"write", S::SOUND_WRITE},
    {"select", S::SOUND_SELECT},
    {"cheer", S::SOUND_CHEER},
    {"thunder", S::SOUND_THUNDER},
    {"scooter", S::SOUND_SCOOTER},
    {"cylinder", S::SOUND_CYLINDER},
    {"calender", S::SOUND_CALENDER},
}};

// The player is made for this one call and only borrows the controller, which the hub keeps. From
// showWeather, "thunder" leads to SOUND_THUNDER.
void Step_GamePlay::playEffects(const std::string& mySound) {
  CuePlayer(FLOOR_CUES).play(mySound, GamePlay::statics.soundController.get(), false);
}
