// The hub's life and its screen manager: start, level choice, screen entries behind the
// curtain, the lift to a treatment and back, home, pause and the back key. The saved game is
// in hub/save/.

#include "hub/GamePlay.hpp"

#include <iostream>
#include <stdexcept>

#include "GameURL/URLHandler.hpp"
#include "dressup/Dressup_GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/transitions/CurtainScreen_GamePlay.hpp"
#include "hub/transitions/LiftScreen_GamePlay.hpp"
#include "hub/transitions/NewDay_GamePlay.hpp"
#include "hub/upgrade/UpgradeScreen_GamePlay.hpp"
#include "rt/stage.hpp"
#include "shell/ModuleKeys.hpp"
#include "shell/SWCClass.hpp"
#include "shell/kit/ModuleSounds.hpp"
#include "shell/kit/Screens.hpp"

namespace {
using Sounds = ModuleSounds<GamePlay>;
constexpr int ON = SoundControllerBase::VOLUME_ON;

// Off the display list an object has no stage of its own, so the current one stands in. That can
// be null too, which is why the callers test the result.
rt::Stage* stageOf(const rt::DisplayObject& o) {
  rt::Stage* s = o.stage();
  return s ? s : rt::Stage::current();
}

// The new day's two animations back on frame 1, stopped.
void restNewDay(NewDay_GamePlay& newDay) {
  for (const char* name : {"anim1", "anim2"})
    if (auto anim = newDay.childAs<rt::Clip>(name)) anim->gotoAndStop(1);
}

// A key without a row and a key whose row belongs to another game state are both refused.
bool isTreatmentKey(const std::string& key) {
  auto row = findModuleKey(key);
  return row && row->gameState == "treatment";
}
}  // namespace

GamePlay::GamePlay() {
  URLHandler handler;  // making one fills the class-wide catalogue of store links
  stop();
  initSharedObject();
}

GamePlay::~GamePlay() = default;

void GamePlay::setPortal(const std::string& pType) { URLHandler::setPortal(pType); }

// ---- Start ----

void GamePlay::Main() {
  Sounds::copyShellSwitches();
  clockheartCollected = pet_results::earnedHearts();
  // The controller has to exist before initialise(), since both of its ways lead straight into a
  // screen entry that sets the volumes.
  statics.soundController = std::make_shared<SoundController_GamePlay>();
  listenForActivation();
  initialise();
}

// Keys reach the application whatever has the focus, so nothing needs to take it.
void GamePlay::initialise() {
  // The flag stays set through createLiftScreen(), because playTransition(2) reads it again to
  // choose the lift's animation.
  if (SWCClass::isLiftReturn)
    createLiftScreen();
  else
    startGame();
}

void GamePlay::setEntryVolumes() {
  // A screen may be entered while the application is inactive; it must then stay silent whatever
  // the player's switches say.
  if (isHandleDeactive)
    Sounds::silence();
  else
    Sounds::applySwitches();
}

// ---- Level choice ----

void GamePlay::startGame() {
  clearGraphics();
  if (statics.currentLevel <= 1)
    startLevel();
  else
    nextLevel();
}

void GamePlay::nextLevel() {
  // A stored level equal to maxLevel is still played as it is; only a higher one is replaced by a
  // draw.
  if (statics.currentLevel <= maxLevel) {
    startLevel();
    return;
  }
  // A stored level beyond the table: a day drawn from the levels after the first.
  rt::Stage* stage = stageOf(*this);
  statics.currentLevel = stage ? stage->services().random.range(2, maxLevel) : 2;
  // The table is indexed by the level itself, not by level minus one. Both patient counts are set
  // before the save, so the stored game agrees with the drawn level.
  statics.maxPatients = patientArray[statics.currentLevel];
  statics.totalPatients = statics.maxPatients;
  updateSharedObject();
  startLevel();
}

void GamePlay::startLevel() {
  setEntryVolumes();
  GameState_Lobby = "menu";
  clearGraphics();
  // The floor is made anew for each level, while the other screens are made only when their
  // pointer is empty. It needs init() before playTransition(1) shows it.
  step = rt::make<Step_GamePlay>();
  step->name = "step";
  step->init();
  playTransition(1);
  updateSharedObject();
  checkOrder();
  SWCClass::isClockMode = false;
  Sounds::playMusic(Sounds::MUSIC_GAMEPLAY);
  // From here on a lift entry plays from frame 2 instead of the "liftreturn" label, until the flag
  // is set again.
  SWCClass::isLiftReturn = false;
}

// Carries cures over from the treatments' results into the patient records. It only ever sets
// happy: a flag that is off leaves the record as it was.
void GamePlay::checkOrder() {
  for (std::string_view pet : hub::PET_KEYS)
    if (*pet_results::curedFlagOf(pet)) statics.patient[pet].happy = true;
}

// ---- Screen entries ----

void GamePlay::createLiftScreen() {
  SWCClass::canBackApp = true;
  GameState_Lobby = "lift";
  clearGraphics();
  // The cures are taken over before init(), so the lift is set up with up-to-date patient records.
  checkOrder();
  setEntryVolumes();
  if (!liftScreen) {
    liftScreen = rt::make<LiftScreen_GamePlay>();
    liftScreen->name = "liftScreen";
  }
  liftScreen->init();
  playTransition(2);
}

void GamePlay::createDressupScreen() {
  SWCClass::canBackApp = true;
  setEntryVolumes();
  GameState_Lobby = "dressUp";
  if (!dressUp) {
    dressUp = rt::make<Dressup_GamePlay>();
    dressUp->name = "dressUp";
  }
  dressUp->init();
  playTransition(3);
}

void GamePlay::createNewDay() {
  SWCClass::canBackApp = true;
  clearGraphics1();
  setEntryVolumes();
  resetAllVariables();
  // Saved after the reset, so the stored game already holds the fresh day and not the finished
  // one.
  updateSharedObject();
  GameState_Lobby = "daynight";
  if (!newDay) {
    newDay = rt::make<NewDay_GamePlay>();
    newDay->name = "newDay";
  }
  newDay->init();
  playTransition(4);
}

void GamePlay::createUpgradeScreen() {
  SWCClass::canBackApp = true;
  setEntryVolumes();
  GameState_Lobby = "upgradeScreen";
  if (!upgradeScreen) {
    upgradeScreen = rt::make<UpgradeScreen_GamePlay>();
    upgradeScreen->name = "upgradeScreen";
  }
  statics.isUpgradeScreenOn = true;
  upgradeScreen->init();
  playTransition(5);
}

// GameState_Lobby is left alone, so the back key still answers for the screen behind the curtain.
// The caller sets one of the statics' screen flags to say what follows the close.
void GamePlay::createCurtainScreen() {
  setEntryVolumes();
  if (!curtain) {
    curtain = rt::make<CurtainScreen_GamePlay>();
    curtain->name = "curtain";
  }
  playTransition(6);
}

// Swaps what is on the display list: 1 floor, 2 lift, 3 dress-up, 4 new day, 5 upgrades, 6
// curtain. The screen must have been made before the call; without it the case returns and changes
// nothing.
void GamePlay::playTransition(int n) {
  auto removeFloor = [this] {
    if (!step) return;
    step->removeListeners();
    takeDown(step);
  };
  // addChild() puts a new child on top, so the screen is then moved to index 0, below whatever
  // else is still showing. A screen already here is only moved.
  auto showAtBottom = [this](const std::shared_ptr<rt::DisplayObject>& screen) {
    if (screen->parent() != this) addChild(screen);
    setChildIndex(screen.get(), 0);
  };
  switch (n) {
    case 1:
      if (!step) return;
      takeDown(dressUp);
      takeDown(liftScreen);
      // The animations are rewound while the new day is still a child of the hub, before it is
      // taken down.
      if (newDay && newDay->parent() == this) restNewDay(*newDay);
      takeDown(newDay);
      takeDown(curtain);
      takeDown(upgradeScreen);
      showAtBottom(step);
      break;
    case 2:
      if (!liftScreen) return;
      if (step) Sounds::stopAll();
      removeFloor();
      takeDown(curtain);
      showAtBottom(liftScreen);
      if (auto anim = liftScreen->liftAnim()) {
        if (SWCClass::isLiftReturn)
          anim->gotoAndPlay("liftreturn");
        else
          anim->gotoAndPlay(2);
      }
      break;
    case 3:
      if (!dressUp) return;
      removeFloor();
      takeDown(curtain);
      showAtBottom(dressUp);
      break;
    case 4:
      if (!newDay) return;
      removeFloor();
      // The animations start only when the screen is newly added; a repeated call does not restart
      // them.
      if (newDay->parent() != this) {
        addChild(newDay);
        for (const char* name : {"anim1", "anim2"})
          if (auto anim = newDay->childAs<rt::Clip>(name)) anim->gotoAndPlay(2);
      }
      setChildIndex(newDay.get(), 0);
      break;
    case 5:
      if (!upgradeScreen) return;
      removeFloor();
      takeDown(curtain);
      showAtBottom(upgradeScreen);
      break;
    case 6:
      if (!curtain) return;
      if (curtain->parent() != this) addChild(curtain);
      // The last valid index is numChildren() - 1: with three children the curtain goes to 2, in
      // front of the others.
      setChildIndex(curtain.get(), numChildren() - 1);
      if (auto inner = curtain->childAs<rt::Clip>("curtain")) inner->gotoAndPlay(2);
      break;
    default: break;
  }
}

// ---- The curtain's close ----

void GamePlay::afterCurtainClose() {
  // Runs one request per close. The floor goes first, then the flags are tested in a fixed order
  // and the first one set wins. Each is cleared before its screen is entered, so the next close
  // does not answer it again.
  clearGraphics1();
  if (statics.isDressUpScreen) {
    statics.isDressUpScreen = false;
    createDressupScreen();
  } else if (statics.isGamePlayScreen) {
    statics.isGamePlayScreen = false;
    startGame();
  } else if (statics.isTreatmentScreen) {
    statics.isTreatmentScreen = false;
    if (!isTreatmentKey(statics.currentTreatment)) {
      // Handing the shell a key it has no module for would leave the player behind the cover.
      std::cerr << "no treatment has the key \"" << statics.currentTreatment
                << "\"; back to the floor\n";
      startGame();
      return;
    }
    // The switches are handed over before the load, because the hub is removed during that call.
    Sounds::handSwitchesToShell();
    auto keepAlive = self();  // the shell removes the hub inside the call below
    if (SWCClass* s = shell()) s->loadRequiredGame(statics.currentTreatment);
  } else if (statics.isUpgradeScreen) {
    statics.isUpgradeScreen = false;
    createUpgradeScreen();
  }
  // No flag: the closed curtain stays up.
}

// ---- Leaving screens ----

void GamePlay::stopEverySound() {
  // Goes to the stage's sound service directly, so it works without the hub's own controller.
  rt::Stage* stage = stageOf(*this);
  if (stage && stage->services().sound) stage->services().sound->stopAll();
}

void GamePlay::collectGarbage() {
  if (rt::Stage* stage = stageOf(*this)) stage->collect();
}

void GamePlay::clearGraphics() {
  // The floor, the dress-up and the upgrade screen each end the clearing at once, leaving the
  // curtain to playTransition(). The lift and the new day fall through, so both can go in one call
  // and the curtain with them.
  if (step) {
    Sounds::stopAll();
    step->removeListeners();
    takeDown(step);
    stopEverySound();
    collectGarbage();
    return;
  }
  if (dressUp) {
    Sounds::stopAll();
    dressUp->removeListeners();
    takeDown(dressUp);
    stopEverySound();
    collectGarbage();
    return;
  }
  if (liftScreen) {
    Sounds::stopAll();
    liftScreen->remove();
    takeDown(liftScreen);
  }
  if (newDay) {
    Sounds::stopAll();
    if (newDay->parent() == this) restNewDay(*newDay);
    takeDown(newDay);
  }
  if (upgradeScreen) {
    Sounds::stopAll();
    upgradeScreen->remove();
    takeDown(upgradeScreen);
    stopEverySound();
    collectGarbage();
    return;
  }
  takeDown(curtain);
}

void GamePlay::clearGraphics1() {
  // The lighter clearing used around the curtain: it touches the floor only, and without a floor
  // even the sounds are left running.
  if (!step) return;
  if (auto* sounds = Sounds::controller()) {
    sounds->stopCurrentSound();
    sounds->stopAllSoundEffects();
  }
  step->removeListeners();
  takeDown(step);
  collectGarbage();
}

void GamePlay::resetAll() {
  statics.currentLevel = 1;
  statics.Paused = false;
  statics.musicOff = false;
  statics.soundOff = false;
  statics.isDressUpScreen = false;
  statics.isGamePlayScreen = false;
  if (auto* sounds = Sounds::controller()) sounds->stopMusic(Sounds::MUSIC_GAMEPLAY);
  // Ends the listening that Main() began.
  stopListeningForActivation();
}

// ---- The back key, pause and activation ----

AfterBackKey GamePlay::onBackPressed_Lobby() {
  if (GameState_Lobby == "menu") {
    // Home without a save: only the floor's home button saves first.
    SWCClass::isHome = true;
    Sounds::handSwitchesToShell();
    auto keepAlive = self();
    if (SWCClass* s = shell()) s->loadRequiredGame("ClinovaIAP");
  } else if (GameState_Lobby == "dressUp") {
    // The dress-up is saved first; the floor itself comes only after the curtain has closed,
    // through afterCurtainClose().
    updateSharedObject();
    statics.isGamePlayScreen = true;
    createCurtainScreen();
  } else if (GameState_Lobby == "upgradeScreen") {
    statics.isUpgradeScreenOn = false;
    // The floor comes at once: a request for it left by the back button's curtain is answered.
    statics.isGamePlayScreen = false;
    clearGraphics();
    startGame();
  } else if (GameState_Lobby == "pause") {
    unpauseGame();
  }
  // "lift" and "daynight": nothing.
  return AfterBackKey::Unpause;
}

void GamePlay::stateFromScreen(bool withPopUp) {
  // With withPopUp false an open pop-up is ignored. Example: the application wakes on the floor
  // with a pop-up open and neither a new day nor an upgrade screen kept, so the state stays
  // "pause"; the next back key calls unpauseGame(), which passes false and gets "menu".
  const bool noPopUp = !withPopUp || !statics.isPopUp;
  if (step && noPopUp)
    GameState_Lobby = "menu";
  else if (dressUp && noPopUp)
    GameState_Lobby = "dressUp";
  else if (!liftScreen && newDay)
    GameState_Lobby = "daynight";
  else if (!liftScreen && upgradeScreen)
    GameState_Lobby = "upgradeScreen";
}

void GamePlay::pauseGame() {
  GameState_Lobby = "pause";
  Sounds::silence();
}

void GamePlay::unpauseGame() {
  stateFromScreen(false);
  // A switched-off kind keeps its volume.
  if (auto* sounds = Sounds::controller()) {
    if (!statics.musicOff) sounds->setMusicVolume(ON);
    if (!statics.soundOff) sounds->setSoundVolume(ON);
  }
}

void GamePlay::handleActive(rt::Event&) {
  if (rt::Stage* stage = stageOf(*this)) stage->application().keepAwake = true;
  // Cleared before setEntryVolumes(), which would otherwise silence everything again.
  isHandleDeactive = false;
  setEntryVolumes();
  stateFromScreen(true);
}

void GamePlay::handleDeactive(rt::Event&) {
  // Raised so that a screen entered in the meantime stays silent; handleActive() lowers it.
  isHandleDeactive = true;
  pauseGame();
  Sounds::silence();
}
