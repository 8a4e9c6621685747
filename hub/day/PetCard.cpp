// The pet card: a tap on a waiting pet opens it; its buttons send the pet up in the lift to
// its treatment (untimed or against the clock), close it, or send the pet home.

#include <string>

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/SWCClass.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
bool atEnd(const std::shared_ptr<rt::Clip>& c) { return c && c->currentLabel() == "end"; }
}  // namespace

void Step_GamePlay::openPetCard(const std::shared_ptr<Patients>& pet) {
  auto& hub = GamePlay::statics;
  auto card = clip("petInfo");
  if (!pet || !card || isClickable || isFight || card->currentFrame() != 1) return;
  const auto* record = hub.patient.find(pet->petKey);
  if (!record || record->happy || pet->petStatus != "free") return;
  canClick = false;
  petMc = pet;
  playEffects(pet->name);
  const std::string waiting = record->Treatment.value_or("treatment1");
  if (pet->hasLabel(waiting + "afraid")) pet->gotoAndStop(waiting + "afraid");
  GameState_Step = PET_INFO;
  hub.isPopUp = true;
  card->gotoAndPlay(2);
  toFront("petInfo");
  gotoStop("petInfo.ininfopanel", pet->loadKey(waiting));
  setStaticTolly();
}

void Step_GamePlay::onPetCardButton(const std::string& name) {
  auto& hub = GamePlay::statics;
  auto card = clip("petInfo");
  if (!card) return;
  auto* gamePlay = ownerAs<GamePlay>(1);
  auto upInTheLift = [&](bool againstTheClock) {
    Sounds::play(Sounds::SOUND_CLICK);
    Sounds::stop(Sounds::SOUND_DIAG4);
    hub.isPopUp = false;
    if (auto panel = clip("petInfo.ininfopanel")) hub.currentTreatment = panel->currentLabel();
    SWCClass::soundOffMain = hub.soundOff;
    SWCClass::musicOffMain = hub.musicOff;
    if (againstTheClock) {
      SWCClass::isClockMode = true;
      if (gamePlay) gamePlay->updateSharedObject();
    }
    if (gamePlay) gamePlay->createLiftScreen();
  };
  if (name == "btn_Exit") {
    auto question = clip("exitPopup");
    if (!question || question->currentFrame() != 1) return;
    Sounds::play(Sounds::SOUND_CLICK);
    GameState_Step = EXIT_POPUP;
    question->gotoAndPlay(2);
    toFront("exitPopup");
    return;
  }
  if (!atEnd(card)) return;
  if (name == "btn_InfoClose") {
    canClick = true;
    GameState_Step = MENU;
    Sounds::play(Sounds::SOUND_CLICK);
    card->gotoAndPlay("goback");
    Sounds::stop(Sounds::SOUND_DIAG4);
  } else if (name == "btn_Treatment") {
    upInTheLift(false);
  } else if (name == "btn_Clock") {
    upInTheLift(true);
  }
}

void Step_GamePlay::sendPetHome() {
  auto& hub = GamePlay::statics;
  Sounds::play(Sounds::SOUND_CLICK);
  canClick = true;
  GameState_Step = MENU;
  busy = false;
  if (auto question = clip("exitPopup")) question->gotoAndPlay("goback");
  if (auto card = clip("petInfo")) card->gotoAndPlay("goback");
  if (!petMc) return;
  Patients& pet = *petMc;
  auto* record = hub.patient.find(pet.petKey);
  if (auto panel = clip("petInfo.ininfopanel")) {
    const std::string walkAway = panel->currentLabel() + "Go";
    if (pet.hasLabel(walkAway)) pet.gotoAndStop(walkAway);
  }
  if (record) record->Present = false;
  freeCounter(pet.counterNo);
  gotoStop("hint" + std::to_string(pet.counterNo), "blank");
  hub.maxPatients -= 1;
  if (hub.totalPatients > 0) hub.totalPatients -= 1;
  if (auto* gamePlay = ownerAs<GamePlay>(1)) gamePlay->updateSharedObject();
  if (hub.totalPatients <= 0) hub.isAllGone = true;
}
