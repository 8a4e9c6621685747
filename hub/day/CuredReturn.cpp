// The cured pet's return: paid as soon as the floor is rebuilt, then it cheers, leaves its
// seat, and a heart flies from the empty seat to the heart bar.

#include <string>

#include "hub/GamePlay.hpp"
#include "hub/day/ClinicDay.hpp"
#include "hub/floor/clips/hud/HudClips.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "hub/save/SaveKeys.hpp"
#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"

namespace {
constexpr int kCheerLoops = 2;
}  // namespace

void ClinicDay::checkPatientOrder(Patients& pet, int seat) {
  auto& hub = GamePlay::statics;
  auto* record = hub.patient.find(pet.petKey);
  if (!record || !record->happy) return;
  auto* gamePlay = floor_.hub();
  goingPatient = floor_.floor().childAs<Patients>(pet.name);
  hub.attendedPatient += 1;
  pet.orderRecieved = true;
  record->orderRecieved = true;
  freeCounter(seat);
  pet.petStatus = "check";
  pet.gotoAndStop("happy");
  if (hub.totalPatients > 0) hub.totalPatients -= 1;
  hub.heartCollected = hub::heartsAfter(hub.heartCollected, pet_results::earnedHearts());
  if (hub.heartCollected == 1) {
    // The heart bar hides its badge at rest; the first heart shows it.
    if (auto badge = floor_.clip("hud.hudNotification")) badge->visible = true;
    floor_.gotoPlay("hud.hudNotification", 1);
    owner_.playEffects("select");
  }
  calculateStar();
  floor_.gotoStop("hint" + std::to_string(seat), "blank");
  floor_.gotoStop("confetti", 2);
  state_.busy = true;
  owner_.playEffects("cheer");
  owner_.tollyTo("hurray");
  auto* stage = rt::Stage::current();
  owner_.playEffects(stage && stage->services().random.nextInt(2) == 1 ? "hdiag8" : "hdiag3");
  if (gamePlay) gamePlay->updateSharedObject();
}

void ClinicDay::afterHappy(Patients& pet) {
  if (++happyCount < kCheerLoops) return;
  happyCount = 0;
  pet.gotoAndStop("happyGo");
}

void ClinicDay::afterHappyGo(Patients* gp) {
  if (!gp) return;
  floor_.gotoStop("heartAnim", gp->counterNo);
  owner_.playEffects("smily");
  state_.isHeart = true;
}

void ClinicDay::afterHeartAnim(Patients* gp) {
  auto& hub = GamePlay::statics;
  if (!gp) return;
  pet_results::paidFor(gp->petKey);
  if (auto* gamePlay = floor_.hub()) gamePlay->clockheartCollected = 0;
  if (auto* record = hub.patient.find(gp->petKey)) record->happy = false;
  if (auto hud = floor_.clip("hud")) showHearts(*hud, hub.heartCollected, hub.heartCollected);
  floor_.gotoStop("writingpad", "notification");
  owner_.playEffects("select");
  checkTarget();
}
