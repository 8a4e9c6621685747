#include "heroine/figures/Vezu.hpp"

#include "heroine/poses/DressupPoses.hpp"
#include "heroine/poses/SharedPoses.hpp"
#include "heroine/poses/StillPoses.hpp"
#include "heroine/poses/ToolPoses.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"

using S = SoundController_GamePlay;

HubSoundSet Vezu::dressupLines() {
  return hubSounds({S::SOUND_WATCH,     S::SOUND_LAUGH,       S::SOUND_CLAP,
                    S::SOUND_WOW,       S::SOUND_SUPERB,      S::SOUND_AWESOME,
                    S::SOUND_HDIAG1,    S::SOUND_GREATCHOICE, S::SOUND_FABULOUS,
                    S::SOUND_FANTASTIC, S::SOUND_COMEON,      S::SOUND_HURRYUP,
                    S::SOUND_THANKS,    S::SOUND_HELPDRESSUP, S::SOUND_WHATSHOULDIWEAR,
                    S::SOUND_DOUTHINK,  S::SOUND_NOTTHAT,     S::SOUND_GIGGLE,
                    S::SOUND_HAHA,      S::SOUND_LALA,        S::SOUND_SCISSOR});
}

Vezu::Vezu() : Tolly_Dressup(HitArea::UnderPose) {
  const HubSoundSet all = dressupLines();
  auto allBut = [&all](std::initializer_list<int> own) { return all & ~hubSounds(own); };

  frames(23);
  // frame, label, pose clip, stops on arrival (and the re-dress of "normal")
  poseFrame<TY_Normal_335>(1, "normal", allBut({S::SOUND_LALA}), true);
  poseFrame<TY_Wrong1_342>(4, "wrong", allBut({S::SOUND_COMEON, S::SOUND_HURRYUP}));
  poseFrame<TY_movinghead_353>(8, "herethere", allBut({S::SOUND_GIGGLE, S::SOUND_HAHA}));
  poseFrame<TY_Injection_407>(15, "tool6", all);
  poseFrame<TY_dollcheq_411>(16, "tool7", all);
  poseFrame<TY_dollhammer_418>(17, "tool8", all);
  poseFrame<TY_Thermometer_423>(18, "tool9", all);
  poseFrame<TY_scissor_427>(19, "tool10", allBut({S::SOUND_SCISSOR}));
  poseFrame<TY_tool4>(20, "tool4", all);
  poseFrame<TY_momsee_433>(21, "thanks", allBut({S::SOUND_THANKS}));
  poseFrame<TY_talk_442>(22, "talk", allBut({S::SOUND_HELPDRESSUP, S::SOUND_WHATSHOULDIWEAR}));
  poseFrame<TY_talkcopy_443>(23, "talk1", allBut({S::SOUND_DOUTHINK, S::SOUND_NOTTHAT}));
  setInitState();
}
