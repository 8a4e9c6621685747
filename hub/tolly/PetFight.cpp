// The pet fight, once a visit: 250 ticks that Tolly is not state_.busy into the visit, the first
// pair of neighbouring pets starts a fight. Tolly is shocked, goes to the pets, says no, the
// player taps the cloud, she thanks them and asks to go back to her desk.

#include <array>

#include "hub/GamePlay.hpp"
#include "hub/day/ClinicDay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/tolly/FightCloud.hpp"
#include "hub/tolly/FloorTolly.hpp"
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

void FloorTolly::petFighting() {
  if (state_.busy) return;
  if (fightCount == kFightTick) {
    for (const FightPair& pair : kFightPairs) {
      if (owner_.day().counter[pair.seatA - 1] != "busy" ||
          owner_.day().counter[pair.seatB - 1] != "busy")
        continue;
      startFight(pair.cloud, pair.frontRow);
      break;
    }
  }
  ++fightCount;
}

void FloorTolly::startFight(rt::Point cloudAt, bool frontRow) {
  state_.isFight = true;
  owner_.playEffects("fight");
  owner_.playEffects("ohno");
  if (auto cloud = floor_.child("fightCloud")) {
    cloud->x = cloudAt.x;
    cloud->y = cloudAt.y;
    if (auto bench = floor_.child("chair2"); frontRow && bench)
      floor_.floor().setChildIndex(
          cloud.get(), tolly::frontRowCloudIndex(floor_.floor().getChildIndex(bench.get()),
                                                 floor_.floor().numChildren()));
  }
  tollyTo("lookpet1");
  resetTollyHint();
  tolly::showHeldToolProp(floor_);
}

void FloorTolly::afterLookpet() {
  if (++noCount < 2) return;
  noCount = 0;
  state_.busy = true;
  state_.isHint = true;
  if (tolly::heldPoseTool()) {
    Sounds::stop(Sounds::SOUND_SCISSOR);
    Sounds::stop(Sounds::SOUND_GIGGLE);
    tolly::showHeldToolProp(floor_);
  }
  if (!state_.isFight) return;
  if (currentVezu && currentVezu == floor_.clip("tolly1")) {
    floor_.gotoStop("hand", 1);
    showHint("h_fightpet");  // go to the pets
    state_.isSeatHint = true;
    setStaticTolly();
    responseTime = 0;
    if (auto zone = floor_.child("droptolly1")) zone->mouseEnabled = true;
  } else {
    tollyTo("no");
  }
}

void FloorTolly::afterNo() {
  state_.busy = true;
  setStaticTolly();
  showHint("h_fight");  // break the fight up
}

void FloorTolly::afterThanks() {
  state_.isFight = false;
  state_.busy = false;
  state_.isHint = false;
  setStaticTolly();
  showHint("h_seat");  // back to the desk
  if (auto zone = floor_.child("droptolly2")) zone->mouseEnabled = true;
}
