#include "hub/GamePlay.hpp"

#include "GameURL/URLHandler.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"
#include "shell/art/Placeholder.hpp"

// A first cut: the hub takes the shell's switches, builds its sounds and shows a caption where
// the waiting room will stand.

GamePlay::GamePlay() {
  URLHandler handler;
  stop();
}

GamePlay::~GamePlay() = default;

void GamePlay::setPortal(const std::string& pType) { URLHandler::setPortal(pType); }

void GamePlay::Main() {
  statics.soundOff = SWCClass::soundOffMain;
  statics.musicOff = SWCClass::musicOffMain;
  clockheartCollected = SWCClass::clockheartCollected;
  statics.soundController = std::make_shared<SoundController_GamePlay>();
  initialise();
}

void GamePlay::initialise() { startGame(); }

void GamePlay::startGame() {
  auto room = rt::make<rt::Clip>();
  room->name = "waitingRoom";
  room->look = (art::captioned(rt::Look::rect({0, 0, 800, 480}, art::colour::clinicWall), "Clinic waiting room", 28));
  addChild(room);
}

void GamePlay::pauseGame() {}
void GamePlay::unpauseGame() {}
AfterBackKey GamePlay::onBackPressed_Lobby() { return AfterBackKey::Unpause; }
void GamePlay::resetGame() {}
void GamePlay::clearGraphics() {}
void GamePlay::resetAll() {}
void GamePlay::createCurtainScreen() {}
void GamePlay::createLiftScreen() {}
void GamePlay::createDressupScreen() {}
void GamePlay::createNewDay() {}
void GamePlay::createUpgradeScreen() {}
void GamePlay::afterCurtainClose() {}
void GamePlay::playTransition(int) {}
void GamePlay::clearGraphics1() {}
void GamePlay::initSharedObject() {}
void GamePlay::updateSharedObject() {}
void GamePlay::resetAllVariables() {}
void GamePlay::startLevel() {}
void GamePlay::nextLevel() {}
void GamePlay::checkOrder() {}
void GamePlay::handleActive(rt::Event&) {}
void GamePlay::handleDeactive(rt::Event&) {}
