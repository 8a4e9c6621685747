// The day's target, checked after every cured pet's heart: a met target opens the day-end
// notepad with its bonus; a total landing on an upgrade threshold opens the upgrade screen.
// A notepad the player has open when the day's last heart lands becomes the day's end, so
// that however it is closed the next day starts with the bonus paid.

#include "hub/GamePlay.hpp"
#include "hub/day/ClinicDay.hpp"
#include "hub/day/UpgradeTable.hpp"
#include "hub/popups/FloorPopups.hpp"

void ClinicDay::checkTarget() {
  auto& hub = GamePlay::statics;
  if (hub.attendedPatient >= hub.maxPatients) {
    hub.targetCompleted = true;
    // Not while the next day is already on its way (the day skipped through the question).
    if (floor_.clip("nextdayPanel") && !hub.isNewDay) openDayEnd();
  }
  if (day::landsOnThreshold(hub.heartCollected) && state_.GameState_Step == FloorState::MENU) {
    if (auto* gamePlay = floor_.hub()) gamePlay->createUpgradeScreen();
  }
}

void ClinicDay::openDayEnd() {
  auto& hub = GamePlay::statics;
  // The bonus is paid with the notepad's first showing of the day and stored with it; a
  // notepad shown again (a rebuilt floor, a restarted game) pays nothing.
  const bool bonusPaid = hub.isAllAttended;
  hub.isAllAttended = true;
  state_.GameState_Step = FloorState::NEW_DAY;
  // The day is done: a day-skip question still open has nothing left to ask.
  if (auto question = floor_.clip("gameexitPopup"); question && question->currentFrame() != 1)
    question->gotoAndStop(1);
  owner_.popups().callNextDayPanel();
  if (!bonusPaid) owner_.popups().calculateBonusStar();
  hub.attendedPatient = 0;
  if (auto* gamePlay = floor_.hub()) gamePlay->updateSharedObject();
}
