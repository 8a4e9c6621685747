#include "heroine/poses/ToolPoses.hpp"

using namespace pose;
using heroine::Sound;

TY_Injection_407::TY_Injection_407() : PoseClip(24, {.rightArm = 80, .holds = "injection"}) {
  script(1, {mouth("normal")});
  script(4, {mouth("laugh")});
  script(5, {toolSound(Sound::injection, true)});
  script(12, {toolSound(Sound::injection, true)});
  script(21, {mouth("normal")});
}

TY_dollcheq_411::TY_dollcheq_411()
    : PoseClip(24, {.rightArm = 70, .leftGlove = false, .rightGlove = false, .holds = "doll"}) {
  script(1, {mouth("laugh")});
  script(19, {toolSound(Sound::giggle, false)});
}

TY_dollhammer_418::TY_dollhammer_418()
    : PoseClip(12,
               {.rightArm = 100, .leftGlove = false, .rightGlove = false, .holds = "doll+hammer"}) {
  script(1, {mouth("laugh")});
  script(4, {toolSound(Sound::hammer, true)});
}

TY_Thermometer_423::TY_Thermometer_423()
    : PoseClip(64,
               {.rightArm = 80, .leftGlove = false, .rightGlove = false, .holds = "thermometer"}) {
  script(1, {mouth("normal"), redress});
  script(8, {redress, toolSound(Sound::thermometer, true)});
  for (int f : {4, 10, 12, 14, 16, 22, 24}) script(f, {redress});
  script(61, {call<FloorTollyOwner>(&FloorTollyOwner::afterExp)});
}

TY_scissor_427::TY_scissor_427()
    : PoseClip(12, {.rightArm = 80, .leftGlove = false, .holds = "scissors"}) {
  script(1, {mouth("normal")});
  script(8, {toolCue("scissor")});
}
