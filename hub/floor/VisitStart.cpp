// The start of a visit to the floor, once the curtain has opened: Tolly's welcome on a new
// game, her talk on a new day, or the day under way seated again.

#include "hub/GamePlay.hpp"
#include "hub/day/UpgradeTable.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "hub/tolly/PoseTool.hpp"

void Step_GamePlay::decideAct() {
  auto& hub = GamePlay::statics;
  auto* gamePlay = ownerAs<GamePlay>(1);
  if (!hub.isGameStart) {  // the first welcome of a game
    gotoStop("tolly2", "blank");
    hub.isGameStart = true;
    tolly_.currentVezu = clip("tolly1");
    if (gamePlay) gamePlay->currentVezu = tolly_.currentVezu;
    tollyTo("welcome");
    playEffects("welcomedoctor");
    if (gamePlay) gamePlay->updateSharedObject();
    // Without a figure nothing reports the welcome's end: the day starts at once.
    if (!tolly_.currentVezu) afterWelcome();
  } else if (hub.isNewDay) {
    isHint = false;
    hub.isNewDay = false;
    if (gamePlay) gamePlay->currentVezuPos = 0;
    if (hub.currentTool == "tool4" || tolly::heldPoseTool()) {
      if (auto tool = child(hub.currentTool)) tool->visible = true;
    }
    gotoStop("tolly2", "blank");
    tolly_.currentVezu = clip("tolly1");
    if (gamePlay) gamePlay->currentVezu = tolly_.currentVezu;
    tollyTo("talk");
    playEffects(hub.currentLevel >= 9 ? "letshavefun" : "updiag1");
    if (hub.heartCollected >= day::SNOW_FROM && hub.heartCollected < day::RAIN_FROM)
      gotoPlay("snowAnim", 2);
    if (hub.heartCollected >= day::RAIN_FROM) gotoPlay("airAnim", 2);
    playEffects("door");
    gotoStop("bg.door", 2);
  } else {  // back on the floor
    busy = false;
    isHint = false;
    tolly_.tollyHintCount = 0;
    const int place = gamePlay ? gamePlay->currentVezuPos : 0;
    gotoStop(place == 1 ? "tolly1" : "tolly2", "blank");
    tolly_.currentVezu = clip(place == 1 ? "tolly2" : "tolly1");
    if (gamePlay) gamePlay->currentVezu = tolly_.currentVezu;
    if (auto tool = tolly::heldPoseTool()) {
      tollyTo(*tool);
    } else {
      tollyTo("normal");
      if (auto tool = child("tool4"); tool && hub.currentTool == "tool4") tool->visible = true;
    }
    canClick = true;
    day_.addPresentPatient();
  }
  day_.calculateStar();
}
