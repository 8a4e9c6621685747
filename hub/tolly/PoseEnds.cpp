// How Tolly's floor poses end: a one-shot pose brings her back to "normal"; the eating pose
// runs two loops and the cheer six before they do.

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/tolly/PoseTool.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
constexpr int kEatingLoops = 2;
constexpr int kCheerLoops = 6;
}  // namespace

void Step_GamePlay::afterExp() {
  busy = false;
  tollyTo("normal");
  responseTime = 0;
  tolly::showHeldToolProp(*this);
  if (auto desk = child("tollytable")) desk->visible = true;
  Sounds::stop(Sounds::SOUND_SCISSOR);
  Sounds::stop(Sounds::SOUND_GIGGLE);
}

void Step_GamePlay::afterEat() {
  if (++eatCount < kEatingLoops) return;
  eatCount = 0;
  if (auto burger = clip("burger")) {
    burger->visible = true;
    burger->gotoAndStop(1);  // back on its plate
  }
  afterExp();
}

void Step_GamePlay::afterHurray() {
  if (++laughCount < kCheerLoops) return;
  laughCount = 0;
  afterExp();
  isClickable = false;
  busy = false;
}
