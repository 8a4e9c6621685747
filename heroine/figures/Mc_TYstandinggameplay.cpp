#include "heroine/figures/Mc_TYstandinggameplay.hpp"

#include "heroine/poses/DressupPoses.hpp"
#include "heroine/poses/FloorPoses.hpp"
#include "heroine/poses/SharedPoses.hpp"
#include "heroine/poses/StillPoses.hpp"
#include "heroine/poses/ToolPoses.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"

using S = SoundController_GamePlay;

HubSoundSet Mc_TYstandinggameplay::baseStops() {
  return hubSounds({S::SOUND_WELCOMEDOCTOR, S::SOUND_GIGGLE,    S::SOUND_HAHA,
                    S::SOUND_DIAG1,         S::SOUND_DIAG2,     S::SOUND_DIAG3,
                    S::SOUND_DIAG4,         S::SOUND_DIAG5,     S::SOUND_HDIAG1,
                    S::SOUND_HDIAG2,        S::SOUND_HDIAG3,    S::SOUND_HDIAG4,
                    S::SOUND_HDIAG5,        S::SOUND_HDIAG6,    S::SOUND_HDIAG7,
                    S::SOUND_HDIAG8,        S::SOUND_HDIAG9,    S::SOUND_HDIAG10,
                    S::SOUND_HDIAG11,       S::SOUND_WHATTOEAT, S::SOUND_HI,
                    S::SOUND_UPDIAG1});
}

HubSoundSet Mc_TYstandinggameplay::floorLines() {
  return baseStops() | hubSounds({S::SOUND_TAKECALL, S::SOUND_LAUGH, S::SOUND_WRITE, S::SOUND_EAT,
                                  S::SOUND_DRINK, S::SOUND_YUMMY});
}

Mc_TYstandinggameplay::Mc_TYstandinggameplay() {
  const HubSoundSet base = baseStops(), all = floorLines();
  const HubSoundSet laugh = hubSounds({S::SOUND_LAUGH});
  const HubSoundSet praise =
      hubSounds({S::SOUND_HDIAG1, S::SOUND_HDIAG2, S::SOUND_HDIAG3, S::SOUND_HDIAG4,
                 S::SOUND_HDIAG5, S::SOUND_HDIAG6, S::SOUND_HDIAG7, S::SOUND_HDIAG8,
                 S::SOUND_HDIAG9, S::SOUND_HDIAG10, S::SOUND_HDIAG11});
  const HubSoundSet giggles = hubSounds({S::SOUND_GIGGLE, S::SOUND_HAHA});
  const HubSoundSet asking =
      hubSounds({S::SOUND_DIAG1, S::SOUND_DIAG2, S::SOUND_DIAG3, S::SOUND_DIAG4, S::SOUND_DIAG5});
  const HubSoundSet hi = hubSounds({S::SOUND_HI});
  auto less = [](HubSoundSet a, HubSoundSet b) { return a & ~b; };

  frames(BLANK);
  // frame, label, pose clip, stops on arrival
  poseFrame<TY_Normal_335>(1, "normal",
                           base | hubSounds({S::SOUND_TAKECALL, S::SOUND_LAUGH, S::SOUND_WRITE}));
  poseFrame<TY_phonetalk>(2, "phonetalk", less(all, hubSounds({S::SOUND_TAKECALL})));
  poseFrame<TY_Laugh1_337>(3, "laugh", base);
  poseFrame<TY_Laugh1copy_338>(4, "planelaugh",
                               base | hubSounds({S::SOUND_WRITE, S::SOUND_EAT, S::SOUND_DRINK}));
  poseFrame<TY_No_339>(5, "no", base | laugh);
  poseFrame<TY_Hurry_351>(10, "hurray", less(base, praise));
  poseFrame<TY_movinghead_353>(11, "herethere", less(base, giggles));
  poseFrame<TY_Normallookatice_355>(12, "lookpet", less(base, giggles));
  poseFrame<TY_shock_356>(13, "lookpet1", base);
  poseFrame<TY_phonerecive_360>(17, "phone", less(base, hi));
  poseFrame<TY_Hitly_372>(18, "welcome", less(base, hubSounds({S::SOUND_WELCOMEDOCTOR})));
  poseFrame<TY_phonerecive2_375>(20, "phone1", less(base, hi));
  poseFrame<TY_phonerecive2mo_379>(21, "mobile", less(base, hi));
  poseFrame<TY_Eat_382>(27, "eat", base);
  poseFrame<TY_drinking_394>(28, "drink", base);
  poseFrame<TY_drinkingcoffe_399>(29, "drinkcoffee", base);
  poseFrame<TY_Writing_403>(35, "write", base | laugh);
  poseFrame<TY_Injection_407>(36, "tool6", laugh);
  poseFrame<TY_dollcheq_411>(37, "tool7", laugh);
  poseFrame<TY_dollhammer_418>(38, "tool8", laugh);
  poseFrame<TY_Thermometer_423>(39, "tool9", laugh);
  poseFrame<TY_scissor_427>(40, "tool10", laugh);
  poseFrame<TY_pleasehelp_432>(42, "talk",
                               less(base, asking | hubSounds({S::SOUND_UPDIAG1})) | laugh);
  poseFrame<TY_momsee_433>(43, "thanks", base | laugh);
  poseFrame<TY_normal1>(44, "normal1", less(base, asking) | laugh);
  emptyFrame(BLANK, "blank");
  setInitState();
}
