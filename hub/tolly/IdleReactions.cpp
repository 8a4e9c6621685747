// Tolly's idle expressions: every 100 ticks that she stands in "normal" she takes the next of
// six expressions, each ending back in "normal". The sixth shows the tool she holds, if any.

#include <array>
#include <string>
#include <vector>

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/tolly/FloorTolly.hpp"
#include "hub/tolly/PoseTool.hpp"
#include "rt/stage.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
constexpr int kTicksToExpression = 100;
constexpr int kExpressions = 6;

enum class Voice { Talk, Watch };
struct Expression {
  const char* pose;  // step 6 takes the held tool's pose instead, when she holds one
  Voice voice;
  bool voiceFirst;  // the line is heard before the pose changes
};

constexpr std::array<Expression, kExpressions> kExpressionSteps{{
    {"talk", Voice::Talk, false},
    {"herethere", Voice::Watch, false},
    {"talk", Voice::Talk, false},
    {"lookpet", Voice::Watch, true},
    {"talk", Voice::Talk, false},
    {"herethere", Voice::Watch, true},
}};

const std::string& drawn(const std::vector<std::string>& lines, rt::Stage* stage) {
  static const std::string none;
  if (lines.empty()) return none;
  return lines[stage ? stage->services().random.nextInt(int(lines.size())) : 0];
}
}  // namespace

void FloorTolly::vezuReaction() {
  if (responseTime >= kTicksToExpression) {
    if (currentVezu && currentVezu->currentLabel() == "normal") {
      const Expression& step = kExpressionSteps[expCount++];
      const std::string& line = drawn(step.voice == Voice::Talk ? talkSoundArray : watchSoundArray,
                                      floor_.floor().stage());
      const auto tool = expCount == kExpressions ? tolly::heldPoseTool() : std::nullopt;
      if (step.voiceFirst) owner_.playEffects(line);
      tollyTo(tool ? *tool : std::string(step.pose));
      if (!step.voiceFirst) owner_.playEffects(line);
      if (expCount == kExpressions) expCount = 0;
    }
    responseTime = 0;
  }
  ++responseTime;
  // Holding a tool but not showing its pose: the tool lies on the floor and makes no sound.
  if (auto tool = tolly::heldPoseTool();
      tool && (!currentVezu || currentVezu->currentLabel() != *tool)) {
    if (auto prop = floor_.child(*tool)) prop->visible = true;
    for (int id : {Sounds::SOUND_INJECTION, Sounds::SOUND_THERMOMETER, Sounds::SOUND_HAMMER,
                   Sounds::SOUND_SCISSOR, Sounds::SOUND_GIGGLE})
      Sounds::stop(id);
  }
}
