// The cured pet's return: paid as soon as the floor is rebuilt, then it cheers, leaves its
// seat, and a heart flies from the empty seat to the heart bar.

#include <string>

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/floor/clips/hud/HudClips.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "hub/save/SaveKeys.hpp"
#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"

namespace {
constexpr int kCheerLoops = 2;
}  // namespace

void Step_GamePlay::checkPatientOrder(Patients& pet, int seat) {
  auto& hub = GamePlay::statics;
  auto* record = hub.patient.find(pet.petKey);
  if (!record || !record->happy) return;
  auto* gamePlay = ownerAs<GamePlay>(1);
  goingPatient = childAs<Patients>(pet.name);
  hub.attendedPatient += 1;
  pet.orderRecieved = true;
  record->orderRecieved = true;
  freeCounter(seat);
  pet.petStatus = "check";
  pet.gotoAndStop("happy");
  if (hub.totalPatients > 0) hub.totalPatients -= 1;
  hub.heartCollected = hub::heartsAfter(hub.heartCollected, pet_results::earnedHearts());
  if (hub.heartCollected == 1) {
    gotoPlay("hud.hudNotification", 1);
    playEffects("select");
  }
  calculateStar();
  gotoStop("hint" + std::to_string(seat), "blank");
  gotoStop("confetti", 2);
  busy = true;
  playEffects("cheer");
  tollyTo("hurray");
  auto* stage = rt::Stage::current();
  playEffects(stage && stage->services().random.nextInt(2) == 1 ? "hdiag8" : "hdiag3");
  if (gamePlay) gamePlay->updateSharedObject();
}

void Step_GamePlay::afterHappy(Patients& pet) {
  if (++happyCount < kCheerLoops) return;
  happyCount = 0;
  pet.gotoAndStop("happyGo");
}

void Step_GamePlay::afterHappyGo(Patients* gp) {
  if (!gp) return;
  gotoStop("heartAnim", gp->counterNo);
  playEffects("smily");
  isHeart = true;
}

void Step_GamePlay::afterHeartAnim(Patients* gp) {
  auto& hub = GamePlay::statics;
  if (!gp) return;
  pet_results::paidFor(gp->petKey);
  if (auto* gamePlay = ownerAs<GamePlay>(1)) gamePlay->clockheartCollected = 0;
  if (auto* record = hub.patient.find(gp->petKey)) record->happy = false;
  if (auto hud = clip("hud")) showHearts(*hud, hub.heartCollected, hub.heartCollected);
  gotoStop("writingpad", "notification");
  playEffects("select");
  checkTarget();
}
