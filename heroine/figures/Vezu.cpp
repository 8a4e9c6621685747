/*
 * Builds the dress-up figure as a table of labelled frames, each with a pose clip and the set of
 * voice lines its arrival stops. The sets are all cut from one full list, so a line left out of
 * that list is stopped by no pose here. The constructor fills the table first and calls
 * setInitState last.
 */
#include "heroine/figures/Vezu.hpp"

#include "heroine/poses/DressupPoses.hpp"
#include "heroine/poses/SharedPoses.hpp"
#include "heroine/poses/StillPoses.hpp"
#include "heroine/poses/ToolPoses.hpp"

using heroine::Sound;
using heroine::TollySounds;
using heroine::tollySounds;

TollySounds Vezu::dressupLines() {
  return tollySounds({Sound::watch,     Sound::laugh,       Sound::clap,
                      Sound::wow,       Sound::superb,      Sound::awesome,
                      Sound::hdiag1,    Sound::greatchoice, Sound::fabulous,
                      Sound::fantastic, Sound::comeon,      Sound::hurryup,
                      Sound::thanks,    Sound::helpdressup, Sound::whatshouldiwear,
                      Sound::douthink,  Sound::notthat,     Sound::giggle,
                      Sound::haha,      Sound::lala,        Sound::scissor});
}

Vezu::Vezu() : Tolly_Dressup(HitArea::UnderPose) {
  const TollySounds all = dressupLines();
  // The full list minus the pose's own lines: "wrong" stops 19 of the 21 and lets "comeon" and
  // "hurryup" sound on.
  auto allBut = [&all](std::initializer_list<Sound> own) { return all & ~tollySounds(own); };

  // Twelve of the 23 frames get a pose; 2, 3, 5 to 7 and 9 to 14 get none here.
  frames(23);
  // frame, label, pose clip, stops on arrival (and the re-dress of "normal")
  poseFrame<TY_Normal_335>(1, "normal", allBut({Sound::lala}), true);
  poseFrame<TY_Wrong1_342>(4, "wrong", allBut({Sound::comeon, Sound::hurryup}));
  poseFrame<TY_movinghead_353>(8, "herethere", allBut({Sound::giggle, Sound::haha}));
  poseFrame<TY_Injection_407>(15, "tool6", all);
  poseFrame<TY_dollcheq_411>(16, "tool7", all);
  poseFrame<TY_dollhammer_418>(17, "tool8", all);
  poseFrame<TY_Thermometer_423>(18, "tool9", all);
  poseFrame<TY_scissor_427>(19, "tool10", allBut({Sound::scissor}));
  poseFrame<TY_tool4>(20, "tool4", all);
  poseFrame<TY_momsee_433>(21, "thanks", allBut({Sound::thanks}));
  poseFrame<TY_talk_442>(22, "talk", allBut({Sound::helpdressup, Sound::whatshouldiwear}));
  poseFrame<TY_talkcopy_443>(23, "talk1", allBut({Sound::douthink, Sound::notthat}));
  setInitState();
}
