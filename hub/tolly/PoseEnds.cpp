// How Tolly's floor poses end: a one-shot pose brings her back to "normal"; the eating pose
// runs two loops and the cheer six before they do.

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/tolly/FloorTolly.hpp"
#include "hub/tolly/PoseTool.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
constexpr int kEatingLoops = 2;
constexpr int kCheerLoops = 6;
}  // namespace

void FloorTolly::afterExp() {
  state_.busy = false;
  tollyTo("normal");
  responseTime = 0;
  tolly::showHeldToolProp(floor_);
  if (auto desk = floor_.child("tollytable")) desk->visible = true;
  Sounds::stop(Sounds::SOUND_SCISSOR);
  Sounds::stop(Sounds::SOUND_GIGGLE);
}

void FloorTolly::afterEat() {
  if (++eatCount < kEatingLoops) return;
  eatCount = 0;
  if (auto burger = floor_.clip("burger")) {
    burger->visible = true;
    burger->gotoAndStop(1);  // back on its plate
  }
  afterExp();
}

void FloorTolly::afterHurray() {
  if (++laughCount < kCheerLoops) return;
  laughCount = 0;
  afterExp();
  state_.isClickable = false;
  state_.busy = false;
}
