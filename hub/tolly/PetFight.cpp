// The pet fight, once a visit: 250 ticks that Tolly is not busy into the visit, the first
// pair of neighbouring pets starts a fight. Tolly is shocked, goes to the pets, says no, the
// player taps the cloud, she thanks them and asks to go back to her desk.

#include <array>

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/tolly/FightCloud.hpp"
#include "hub/tolly/PoseTool.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
constexpr int kFightTick = 250;

struct FightPair {
  int seatA;
  int seatB;
  rt::Point cloud;
  bool frontRow;  // the cloud is stacked over the front bench
};

// Tried in this order; seats 4 and 5 sit in different rows and make no pair.
constexpr std::array<FightPair, 6> kFightPairs{{
    {1, 2, {507.3, 230.05}, false},
    {2, 3, {595.3, 230.05}, false},
    {3, 4, {685.3, 230.05}, false},
    {5, 6, {457.3, 361.05}, true},
    {6, 7, {553.3, 361.05}, true},
    {7, 8, {640.3, 361.05}, true},
}};
}  // namespace

void Step_GamePlay::petFighting() {
  if (busy) return;
  if (fightCount == kFightTick) {
    for (const FightPair& pair : kFightPairs) {
      if (counter[pair.seatA - 1] != "busy" || counter[pair.seatB - 1] != "busy") continue;
      startFight(pair.cloud, pair.frontRow);
      break;
    }
  }
  ++fightCount;
}

void Step_GamePlay::startFight(rt::Point cloudAt, bool frontRow) {
  isFight = true;
  playEffects("fight");
  playEffects("ohno");
  if (auto cloud = child("fightCloud")) {
    cloud->x = cloudAt.x;
    cloud->y = cloudAt.y;
    if (auto bench = child("chair2"); frontRow && bench)
      setChildIndex(cloud.get(),
                    tolly::frontRowCloudIndex(getChildIndex(bench.get()), numChildren()));
  }
  tollyTo("lookpet1");
  resetTollyHint();
  tolly::showHeldToolProp(*this);
}

void Step_GamePlay::afterLookpet() {
  if (++noCount < 2) return;
  noCount = 0;
  busy = true;
  isHint = true;
  if (tolly::heldPoseTool()) {
    Sounds::stop(Sounds::SOUND_SCISSOR);
    Sounds::stop(Sounds::SOUND_GIGGLE);
    tolly::showHeldToolProp(*this);
  }
  if (!isFight) return;
  if (currentVezu && currentVezu == clip("tolly1")) {
    gotoStop("hand", 1);
    showHint("h_fightpet");  // go to the pets
    isSeatHint = true;
    setStaticTolly();
    responseTime = 0;
    if (auto zone = child("droptolly1")) zone->mouseEnabled = true;
  } else {
    tollyTo("no");
  }
}

void Step_GamePlay::afterNo() {
  busy = true;
  setStaticTolly();
  showHint("h_fight");  // break the fight up
}

void Step_GamePlay::afterThanks() {
  isFight = false;
  busy = false;
  isHint = false;
  setStaticTolly();
  showHint("h_seat");  // back to the desk
  if (auto zone = child("droptolly2")) zone->mouseEnabled = true;
}
