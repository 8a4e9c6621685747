// The pet card: a tap on a waiting pet opens it; its buttons send the pet up in the lift to
// its treatment (untimed or against the clock), close it, or send the pet home.

#include <string>

#include "hub/GamePlay.hpp"
#include "hub/day/ClinicDay.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/SWCClass.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
// The card takes its answers only while it rests on this label; a missing clip counts as not
// there.
bool atEnd(const std::shared_ptr<rt::Clip>& c) { return c && c->currentLabel() == "end"; }
}  // namespace

void ClinicDay::openPetCard(const std::shared_ptr<Patients>& pet) {
  auto& hub = GamePlay::statics;
  auto card = floor_.clip("petInfo");
  // The card opens only from frame 1, so a second tap while it is open or still moving changes
  // nothing. Each refusal, here and below, comes before the first state is set.
  if (!pet || !card || state_.isClickable || state_.isFight || card->currentFrame() != 1) return;
  const auto* record = hub.patient.find(pet->petKey);
  if (!record || record->happy || pet->petStatus != "free") return;
  state_.canClick = false;
  // Kept because sendPetHome, which runs later from the question's answer, has no other way to
  // know the pet.
  petMc = pet;
  owner_.playEffects(pet->name);
  // A record without a treatment counts as "treatment1". With "treatment2" the pet is shown on
  // "treatment2afraid", if it has that label.
  const std::string waiting = record->Treatment.value_or("treatment1");
  if (pet->hasLabel(waiting + "afraid")) pet->gotoAndStop(waiting + "afraid");
  state_.GameState_Step = FloorState::PET_INFO;
  hub.isPopUp = true;
  card->gotoAndPlay(2);
  floor_.toFront("petInfo");
  // The label set here is read back later: as hub.currentTreatment when the pet goes up, and with
  // "Go" added as its walk-away label.
  floor_.gotoStop("petInfo.ininfopanel", pet->loadKey(waiting));
  owner_.setStaticTolly();
}

void ClinicDay::onPetCardButton(const std::string& name) {
  auto& hub = GamePlay::statics;
  auto card = floor_.clip("petInfo");
  if (!card) return;
  auto* gamePlay = floor_.hub();
  auto upInTheLift = [&](bool againstTheClock) {
    Sounds::play(Sounds::SOUND_CLICK);
    Sounds::stop(Sounds::SOUND_DIAG4);
    hub.isPopUp = false;
    if (auto panel = floor_.clip("petInfo.ininfopanel"))
      hub.currentTreatment = panel->currentLabel();
    SWCClass::soundOffMain = hub.soundOff;
    SWCClass::musicOffMain = hub.musicOff;
    if (againstTheClock) {
      SWCClass::isClockMode = true;
      if (gamePlay) gamePlay->updateSharedObject();
    }
    if (gamePlay) gamePlay->createLiftScreen();
  };
  if (name == "btn_Exit") {
    auto question = floor_.clip("exitPopup");
    // A question already open or closing is not opened again.
    if (!question || question->currentFrame() != 1) return;
    Sounds::play(Sounds::SOUND_CLICK);
    state_.GameState_Step = FloorState::EXIT_POPUP;
    question->gotoAndPlay(2);
    floor_.toFront("exitPopup");
    return;
  }
  // The remaining buttons wait until the card has fully opened. This also stops a second tap,
  // since "goback" takes the card off "end".
  if (!atEnd(card)) return;
  if (name == "btn_InfoClose") {
    state_.canClick = true;
    state_.GameState_Step = FloorState::MENU;
    Sounds::play(Sounds::SOUND_CLICK);
    card->gotoAndPlay("goback");
    Sounds::stop(Sounds::SOUND_DIAG4);
  } else if (name == "btn_Treatment") {
    upInTheLift(false);
  } else if (name == "btn_Clock") {
    upInTheLift(true);
  }
}

// Runs on a yes to the exitPopup question. It closes both popups, turns the pet to its walk-away
// label, frees its seat and takes it out of the day's counts.
void ClinicDay::sendPetHome() {
  auto& hub = GamePlay::statics;
  Sounds::play(Sounds::SOUND_CLICK);
  state_.canClick = true;
  state_.GameState_Step = FloorState::MENU;
  state_.busy = false;
  if (auto question = floor_.clip("exitPopup")) question->gotoAndPlay("goback");
  if (auto card = floor_.clip("petInfo")) card->gotoAndPlay("goback");
  // With no pet remembered, the popups still close but no seat or count is touched.
  if (!petMc) return;
  Patients& pet = *petMc;
  auto* record = hub.patient.find(pet.petKey);
  if (auto panel = floor_.clip("petInfo.ininfopanel")) {
    const std::string walkAway = panel->currentLabel() + "Go";
    if (pet.hasLabel(walkAway)) pet.gotoAndStop(walkAway);
  }
  if (record) record->Present = false;
  freeCounter(pet.counterNo);
  floor_.gotoStop("hint" + std::to_string(pet.counterNo), "blank");
  // checkTarget compares attendedPatient with this number, so the target shrinks with the pet: of
  // 4 pets with one sent home, 3 cured ones meet it.
  hub.maxPatients -= 1;
  if (hub.totalPatients > 0) hub.totalPatients -= 1;
  if (auto* gamePlay = floor_.hub()) gamePlay->updateSharedObject();
  if (hub.totalPatients <= 0) hub.isAllGone = true;
}
