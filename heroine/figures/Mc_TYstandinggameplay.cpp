/*
 * Declares the figure's pose frames and, for each, which sounds are cut on arrival. The sets are
 * bitsets combined by union and difference: baseStops is the common part, floorLines widens it,
 * and `less` takes lines out again so that a pose can let its own line go on sounding. The first
 * dressing comes after the last frame is declared.
 */
#include "heroine/figures/Mc_TYstandinggameplay.hpp"

#include "heroine/poses/DressupPoses.hpp"
#include "heroine/poses/FloorPoses.hpp"
#include "heroine/poses/SharedPoses.hpp"
#include "heroine/poses/StillPoses.hpp"
#include "heroine/poses/ToolPoses.hpp"

using heroine::Sound;
using heroine::TollySounds;
using heroine::tollySounds;

TollySounds Mc_TYstandinggameplay::baseStops() {
  return tollySounds({Sound::welcomedoctor, Sound::giggle,    Sound::haha,
                      Sound::diag1,         Sound::diag2,     Sound::diag3,
                      Sound::diag4,         Sound::diag5,     Sound::hdiag1,
                      Sound::hdiag2,        Sound::hdiag3,    Sound::hdiag4,
                      Sound::hdiag5,        Sound::hdiag6,    Sound::hdiag7,
                      Sound::hdiag8,        Sound::hdiag9,    Sound::hdiag10,
                      Sound::hdiag11,       Sound::whattoeat, Sound::hi,
                      Sound::updiag1});
}

// Adds the call, laugh, writing, eating and drinking sounds that baseStops leaves alone.
TollySounds Mc_TYstandinggameplay::floorLines() {
  return baseStops() | tollySounds({Sound::takecall, Sound::laugh, Sound::write, Sound::eat,
                                    Sound::drink, Sound::yummy});
}

Mc_TYstandinggameplay::Mc_TYstandinggameplay() {
  const TollySounds base = baseStops(), all = floorLines();
  const TollySounds laugh = tollySounds({Sound::laugh});
  const TollySounds praise = tollySounds(
      {Sound::hdiag1, Sound::hdiag2, Sound::hdiag3, Sound::hdiag4, Sound::hdiag5, Sound::hdiag6,
       Sound::hdiag7, Sound::hdiag8, Sound::hdiag9, Sound::hdiag10, Sound::hdiag11});
  const TollySounds giggles = tollySounds({Sound::giggle, Sound::haha});
  const TollySounds asking =
      tollySounds({Sound::diag1, Sound::diag2, Sound::diag3, Sound::diag4, Sound::diag5});
  const TollySounds hi = tollySounds({Sound::hi});
  // Keeps what is in `a` but not in `b`: less(base, hi) cuts all of base except Sound::hi, so a
  // greeting already playing is not broken off.
  auto less = [](TollySounds a, TollySounds b) { return a & ~b; };

  // BLANK is also the frame count, so it must stay above every pose frame. Numbers not declared
  // below, such as 6 to 9, show no pose, and dressing does nothing there.
  frames(BLANK);
  // frame, label, pose clip, stops on arrival
  poseFrame<TY_Normal_335>(1, "normal",
                           base | tollySounds({Sound::takecall, Sound::laugh, Sound::write}));
  // Starts from the wider set and spares takecall, the line that belongs to this pose.
  poseFrame<TY_phonetalk>(2, "phonetalk", less(all, tollySounds({Sound::takecall})));
  poseFrame<TY_Laugh1_337>(3, "laugh", base);
  poseFrame<TY_Laugh1copy_338>(4, "planelaugh",
                               base | tollySounds({Sound::write, Sound::eat, Sound::drink}));
  poseFrame<TY_No_339>(5, "no", base | laugh);
  poseFrame<TY_Hurry_351>(10, "hurray", less(base, praise));
  poseFrame<TY_movinghead_353>(11, "herethere", less(base, giggles));
  poseFrame<TY_Normallookatice_355>(12, "lookpet", less(base, giggles));
  poseFrame<TY_shock_356>(13, "lookpet1", base);
  poseFrame<TY_phonerecive_360>(17, "phone", less(base, hi));
  poseFrame<TY_Hitly_372>(18, "welcome", less(base, tollySounds({Sound::welcomedoctor})));
  poseFrame<TY_phonerecive2_375>(20, "phone1", less(base, hi));
  poseFrame<TY_phonerecive2mo_379>(21, "mobile", less(base, hi));
  poseFrame<TY_Eat_382>(27, "eat", base);
  poseFrame<TY_drinking_394>(28, "drink", base);
  poseFrame<TY_drinkingcoffe_399>(29, "drinkcoffee", base);
  poseFrame<TY_Writing_403>(35, "write", base | laugh);
  // The five tool poses cut only the laugh; a spoken line from the frame before plays on.
  poseFrame<TY_Injection_407>(36, "tool6", laugh);
  poseFrame<TY_dollcheq_411>(37, "tool7", laugh);
  poseFrame<TY_dollhammer_418>(38, "tool8", laugh);
  poseFrame<TY_Thermometer_423>(39, "tool9", laugh);
  poseFrame<TY_scissor_427>(40, "tool10", laugh);
  // Spares diag1 to diag5 and updiag1, then adds laugh, which base does not hold.
  poseFrame<TY_pleasehelp_432>(42, "talk",
                               less(base, asking | tollySounds({Sound::updiag1})) | laugh);
  poseFrame<TY_momsee_433>(43, "thanks", base | laugh);
  poseFrame<TY_normal1>(44, "normal1", less(base, asking) | laugh);
  emptyFrame(BLANK, "blank");
  // Has to come last, since it dresses the pose found at that moment. No frame above asks for
  // `redress`, so after a move to another pose the caller must run addNewDress for the new pose to
  // be dressed.
  setInitState();
}
