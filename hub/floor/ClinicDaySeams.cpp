// The clinic day on the floor: the start of a visit, arrivals and seats, the pet card and the
// cured pet's return, the hearts and the weather. What stands here is the least the floor
// needs to open and be used; the clinic day's own work fills these steps in files of its own.

#include "hub/GamePlay.hpp"
#include "hub/day/UpgradeTable.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/floor/clips/weather/Snow.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "hub/tolly/PoseTool.hpp"

namespace {
constexpr int SNOW_SPEED = 8;
constexpr int SNOWFLAKES = 120;
}  // namespace

void Step_GamePlay::decideAct() {
  auto& hub = GamePlay::statics;
  auto* gamePlay = ownerAs<GamePlay>(1);
  if (!hub.isGameStart) {  // the first welcome of a game
    gotoStop("tolly2", "blank");
    hub.isGameStart = true;
    currentVezu = clip("tolly1");
    if (gamePlay) gamePlay->currentVezu = currentVezu;
    tollyTo("welcome");
    playEffects("welcomedoctor");
    if (gamePlay) gamePlay->updateSharedObject();
    // Without a figure nothing reports the welcome's end: the day starts at once.
    if (!currentVezu) afterWelcome();
  } else if (hub.isNewDay) {
    isHint = false;
    hub.isNewDay = false;
    if (gamePlay) gamePlay->currentVezuPos = 0;
    if (hub.currentTool == "tool4" || tolly::heldPoseTool()) {
      if (auto tool = child(hub.currentTool)) tool->visible = true;
    }
    gotoStop("tolly2", "blank");
    currentVezu = clip("tolly1");
    if (gamePlay) gamePlay->currentVezu = currentVezu;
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
    tollyHintCount = 0;
    const int place = gamePlay ? gamePlay->currentVezuPos : 0;
    gotoStop(place == 1 ? "tolly1" : "tolly2", "blank");
    currentVezu = clip(place == 1 ? "tolly2" : "tolly1");
    if (gamePlay) gamePlay->currentVezu = currentVezu;
    if (auto tool = tolly::heldPoseTool()) {
      tollyTo(*tool);
    } else {
      tollyTo("normal");
      if (auto tool = child("tool4"); tool && hub.currentTool == "tool4") tool->visible = true;
    }
    canClick = true;
    addPresentPatient();
  }
  calculateStar();
}

std::shared_ptr<rt::DisplayObject> Step_GamePlay::makeSnowfall() {
  return rt::make<Snow>(SNOW_SPEED, SNOWFLAKES);
}
