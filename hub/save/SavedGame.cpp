// The saved game: reading it at every hub construction, saving it, clearing a finished day and
// the player's reset.

#include <algorithm>
#include <iostream>

#include "hub/GamePlay.hpp"
#include "hub/save/SaveKeys.hpp"
#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"

namespace {

rt::DateTime now() {
  rt::Stage* stage = rt::Stage::current();
  return stage ? stage->services().clock.now() : rt::Clock::systemNow();
}

void reportDamaged(const std::string& key) {
  std::cerr << "saved game \"" << hub::SAVE_NAME << "\": the value under " << key
            << " is missing or not valid; it starts again from its first-run value\n";
}

}  // namespace

void GamePlay::initSharedObject() {
  if (!statics.datesTaken) {
    statics.currentDate = statics.currentCalDate = now();
    statics.datesTaken = true;
  }
  rt::Stage* stage = rt::Stage::current();
  if (!stage || !stage->services().store) return;
  gamedata = stage->services().store->getLocal(std::string(hub::SAVE_NAME));

  // gamePatientsArray marks a saved game. A save that has lost the mark but holds other keys of
  // the game is a damaged save, read key by key: taking it for a first run would write a new
  // clinic over the player's.
  auto marker = gamedata->get("gamePatientsArray");
  const bool marked = marker && marker->kind() != rt::Value::Kind::NoText;
  const auto& keys = hub::saveKeys();
  const bool holdsTheGame = std::any_of(keys.begin(), keys.end(), [&](const hub::SaveKey& k) {
    return k.key != "gamePatientsArray" && gamedata->has(k.key);
  });
  const bool firstRun = !marked && !holdsTheGame;
  if (firstRun) {
    for (const auto& k : hub::saveKeys()) gamedata->set(k.key, k.write(*this, statics));
  } else {
    Statics firstRunStatics{};
    firstRunStatics.currentDate = firstRunStatics.currentCalDate = now();
    auto fallBack = [&](const hub::SaveKey& k) {
      k.fallBack(*this, statics, firstRunStatics);
      reportDamaged(k.key);
      // No save writes this key: the repair goes on disk now, or it is warned of at every start.
      if (k.firstRunOnly) gamedata->set(k.key, k.write(*this, firstRunStatics));
    };
    for (const auto& k : hub::saveKeys())
      if (!k.read(*gamedata, *this, statics)) fallBack(k);

    // The seats and their positions go together, and no day seats more patients than its level
    // brings.
    const bool levelInTable = statics.currentLevel <= maxLevel;
    if (currentPosArray.size() != 2 * currentPosNoArray.size() ||
        (levelInTable && int(currentPosNoArray.size()) > patientArray[statics.currentLevel])) {
      currentPosNoArray.clear();
      currentPosArray.clear();
      reportDamaged("gamePos");
      reportDamaged("gamePosArray");
    }
  }
  // The stored bar frame is saved before the bar moves, so it can lag the hearts.
  statics.currentBarFrame = hub::barFrameForHearts(statics.heartCollected);
  updateSharedObject();
}

void GamePlay::updateSharedObject() {
  if (!gamedata) return;
  for (const auto& k : hub::saveKeys())
    if (!k.firstRunOnly) gamedata->set(k.key, k.write(*this, statics));
  gamedata->flushAtTickEnd();
}

void GamePlay::resetAllVariables() {
  currentVezu.reset();
  currentVezuPos = 0;
  currentPatientArray.clear();
  currentPosNoArray.clear();
  currentPosArray.clear();
  for (PatientRecord& p : statics.patient) {
    p.Treatment = std::nullopt;
    p.orderRecieved = p.Present = p.happy = false;
  }
  if (shell()) pet_results::clearCuredFlags();
  statics.attendedPatient = 0;
}

void GamePlay::resetGame() {
  statics.currentLevel = 1;
  currentVezu.reset();
  currentVezuPos = 0;
  statics.isGameStart = false;
  currentPosNoArray.clear();
  currentPatientArray.clear();
  currentPosArray.clear();
  isClockMode = false;
  statics.isAllObjectAppear = false;
  statics.startDressupTutorial = false;
  statics.currentBarFrame = 0;
  for (PatientRecord& p : statics.patient) p = PatientRecord{"null", false, false, false};
  if (shell()) pet_results::clearCuredFlags();
  for (std::string* item :
       {&statics.currentDress, &statics.currentCap, &statics.currentMask, &statics.currentTool,
        &statics.prevDress, &statics.prevCap, &statics.prevMask, &statics.prevTool})
    *item = "null";
  for (bool& earned : isFreePer) earned = false;
  // Snow and rain are not stored; their unlock keeps its state in this hub instance.
  const bool playedSnow = isPlay["snow"], playedRain = isPlay["rain"];
  for (bool& played : isPlay) played = false;
  isPlay["snow"] = playedSnow;
  isPlay["rain"] = playedRain;
  statics.heartCollected = clockheartCollected = statics.attendedPatient = 0;
  statics.maxPatients = statics.totalPatients = 0;
  statics.targetCompleted = false;
  for (bool* up : {&statics.is2up, &statics.is3up, &statics.is4up, &statics.is5up, &statics.is6up,
                   &statics.is7up, &statics.is8up, &isRateChk1, &isRateChk2, &isRateChk3,
                   &isRateChk4, &isRateChk5})
    *up = false;
  upgradeArray = hub::FIRST_UPGRADE_ARRAY;
  statics.isAllAttended = false;
  startGame();
}
