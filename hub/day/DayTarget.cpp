// The day's target, checked after every cured pet's heart: a met target opens the day-end
// notepad with its bonus; a total landing on an upgrade threshold opens the upgrade screen.

#include "hub/GamePlay.hpp"
#include "hub/day/UpgradeTable.hpp"
#include "hub/floor/Step_GamePlay.hpp"

void Step_GamePlay::checkTarget() {
  auto& hub = GamePlay::statics;
  if (hub.attendedPatient >= hub.maxPatients) {
    hub.targetCompleted = true;
    if (auto pad = clip("nextdayPanel"); pad && pad->currentFrame() == 1) openDayEnd();
  }
  if (day::landsOnThreshold(hub.heartCollected) && GameState_Step == MENU) {
    if (auto* gamePlay = ownerAs<GamePlay>(1)) gamePlay->createUpgradeScreen();
  }
}

void Step_GamePlay::openDayEnd() {
  auto& hub = GamePlay::statics;
  // The bonus is paid with the notepad's first showing of the day and stored with it; a
  // notepad shown again (a rebuilt floor, a restarted game) pays nothing.
  const bool bonusPaid = hub.isAllAttended;
  hub.isAllAttended = true;
  GameState_Step = NEW_DAY;
  popups().callNextDayPanel();
  if (!bonusPaid) popups().calculateBonusStar();
  hub.attendedPatient = 0;
  if (auto* gamePlay = ownerAs<GamePlay>(1)) gamePlay->updateSharedObject();
}
