/*
 * Five frame-scripted poses for the tools she holds. Each constructor gives PoseClip a frame count
 * and the arm and glove settings that differ from its defaults, then ties mouths, sounds and calls
 * to single frames. The held words come from the wardrobe's tool table, so a new word there
 * reaches these poses too.
 */
#include "heroine/poses/ToolPoses.hpp"

#include <string>

#include "heroine/wardrobe/WardrobeTable.hpp"

using namespace pose;
using heroine::Sound;

namespace {
// What she holds says what the tool's icon says (tool 6 to 10, in the order of their frames).
std::string held(int tool) { return std::string(wardrobe::toolWords(tool)); }
}  // namespace

TY_Injection_407::TY_Injection_407() : PoseClip(24, {.rightArm = 80, .holds = held(6)}) {
  script(1, {mouth("normal")});
  script(4, {mouth("laugh")});
  script(5, {toolSound(Sound::injection, true)});
  script(12, {toolSound(Sound::injection, true)});
  script(21, {mouth("normal")});
}

TY_dollcheq_411::TY_dollcheq_411()
    : PoseClip(24, {.rightArm = 70, .leftGlove = false, .rightGlove = false, .holds = held(7)}) {
  script(1, {mouth("laugh")});
  script(19, {toolSound(Sound::giggle, false)});
}

TY_dollhammer_418::TY_dollhammer_418()
    : PoseClip(12, {.rightArm = 100, .leftGlove = false, .rightGlove = false, .holds = held(8)}) {
  script(1, {mouth("laugh")});
  script(4, {toolSound(Sound::hammer, true)});
}

TY_Thermometer_423::TY_Thermometer_423()
    : PoseClip(64, {.rightArm = 80, .leftGlove = false, .rightGlove = false, .holds = held(9)}) {
  script(1, {mouth("normal"), redress});
  script(8, {redress, toolSound(Sound::thermometer, true)});
  // Frame 8 is missing here because its own script above already pairs redress with the sound.
  for (int f : {4, 10, 12, 14, 16, 22, 24}) script(f, {redress});
  // Reported on frame 61 of 64, through the owner interface of the floor.
  script(61, {call<FloorTollyOwner>(&FloorTollyOwner::afterExp)});
}

TY_scissor_427::TY_scissor_427()
    : PoseClip(12, {.rightArm = 80, .leftGlove = false, .holds = held(10)}) {
  script(1, {mouth("normal")});
  script(8, {toolCue("scissor")});
}
