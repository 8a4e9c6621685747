#include "menu/ClinovaIAP.hpp"

#include "GameURL/URLHandler.hpp"
#include "menu/Welcome_ClinovaIAP.hpp"
#include "menu/curtain/CurtainScreen_ClinovaIAP.hpp"
#include "menu/moregames/PauseScreen_ClinovaIAP.hpp"
#include "menu/parents/ParentScreen_ClinovaIAP.hpp"
#include "menu/rateus/RateUs_ClinovaIAP.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"
#include "shell/art/Snapshot.hpp"

std::shared_ptr<SoundController_ClinovaIAP> ClinovaIAP::soundController;
bool ClinovaIAP::musicOff = false;
bool ClinovaIAP::soundOff = false;
bool ClinovaIAP::Paused = false;
bool ClinovaIAP::isRateScreen = false;
bool ClinovaIAP::isParentScreen = false;

namespace {
using Sounds = SoundController_ClinovaIAP;
constexpr int ON = SoundControllerBase::VOLUME_ON;
constexpr int OFF = SoundControllerBase::VOLUME_OFF;

rt::Stage* stageOf(const rt::DisplayObject& o) {
  rt::Stage* s = o.stage();
  return s ? s : rt::Stage::current();
}
}  // namespace

ClinovaIAP::ClinovaIAP() {
  URLHandler handler;  // making one fills the class-wide catalogue the menu's links read
  URLHandler::setPortal("GP");
  stop();
}

ClinovaIAP::~ClinovaIAP() = default;

void ClinovaIAP::setPortal(const std::string& pType) { URLHandler::setPortal(pType); }

// ---- Start-up ----

void ClinovaIAP::Main() {
  copyShellSwitches();
  soundController = std::make_shared<Sounds>();
  pauseScreen = rt::make<PauseScreen_ClinovaIAP>();
  pauseScreen->name = "pauseScreen";
  if (rt::Stage* stage = stageOf(*this)) {
    stage->application().addEventListener(rt::Event::ACTIVATE, this, &ClinovaIAP::handleActive);
    stage->application().addEventListener(rt::Event::DEACTIVATE, this, &ClinovaIAP::handleDeactive);
  }
  initialise();
}

// Keys reach the stage and the application whatever has the focus, so the menu only has to
// put up its title screen.
void ClinovaIAP::initialise() { createWelcome(); }

void ClinovaIAP::createWelcome() {
  copyShellSwitches();
  applySwitches();
  GameState_Game = "menu";
  if (!welcome) {
    welcome = rt::make<Welcome_ClinovaIAP>();
    welcome->name = "welcome";
  }
  welcome->init();
  if (welcome->parent() != this) addChild(welcome);
  setChildIndex(welcome.get(), numChildren() - 1);
  if (SWCClass::isHome) comingHome();
  if (soundController) soundController->stopAllSoundEffects();
}

void ClinovaIAP::comingHome() {
  welcome->skipIntro();
  pauseGame();
}

// ---- Play ----

void ClinovaIAP::createCurtainScreen() {
  GameState_Game = "game";
  if (!curtain) {
    curtain = rt::make<CurtainScreen_ClinovaIAP>();
    curtain->name = "curtain";
  }
  if (auto curtainMc = curtain->childAs<rt::Clip>("curtainMc")) curtainMc->gotoAndPlay(2);
  playTransition(5);
  if (soundController) soundController->stopAllSoundEffects();
}

void ClinovaIAP::afterCurtainClose() { loadRequiredGame("GamePlay"); }

void ClinovaIAP::loadRequiredGame(const std::string& name) {
  auto keepAlive = self();  // the shell removes this menu inside the call below
  clearGraphics();
  if (SWCClass* s = shell()) s->loadRequiredGame(name);
}

void ClinovaIAP::clearGraphics() {
  if (!welcome) return;
  if (soundController) {
    soundController->stopCurrentSound();
    soundController->stopCurrentMusic();
    soundController->stopAllSoundEffects();
    soundController->stopAllMusics();
  }
  welcome->remove();
  removeChild(welcome.get());
  rt::Stage* stage = stageOf(*this);
  if (stage && stage->services().sound) stage->services().sound->stopAll();
  welcome.reset();
  if (stage) stage->collect();
}

void ClinovaIAP::resetAll() {
  Paused = false;
  musicOff = false;
  soundOff = false;
  if (soundController) soundController->stopMusic(Sounds::MUSIC_WELCOME);
  dropActivationListeners();
}

void ClinovaIAP::dropActivationListeners() {
  if (rt::Stage* stage = stageOf(*this)) {
    stage->application().removeEventListener(rt::Event::ACTIVATE, this, &ClinovaIAP::handleActive);
    stage->application().removeEventListener(rt::Event::DEACTIVATE, this,
                                             &ClinovaIAP::handleDeactive);
  }
}

// ---- Side screens ----

void ClinovaIAP::createRateUs() {
  isRateScreen = true;
  GameState_Game = "rateus";
  if (!rateus) {
    rateus = rt::make<RateUs_ClinovaIAP>();
    rateus->name = "rateus";
  }
  rateus->init();
  playTransition(2);
  silenceForSideScreen();
}

void ClinovaIAP::removeRateUs() {
  isRateScreen = false;
  if (rateus) {
    removeChild(rateus.get());
    rateus.reset();
  }
  backToTitle();
}

void ClinovaIAP::createParentScreen() {
  isParentScreen = true;
  GameState_Game = "parentScreen";
  if (!parents) {
    parents = rt::make<ParentScreen_ClinovaIAP>();
    parents->name = "parents";
  }
  parents->init();
  playTransition(3);
  silenceForSideScreen();
}

void ClinovaIAP::removeParentScreen() {
  isParentScreen = false;
  if (parents) {
    parents->remove_SwipeListener();
    removeChild(parents.get());
    parents.reset();
  }
  backToTitle();
}

void ClinovaIAP::silenceForSideScreen() {
  if (!soundController) return;
  soundController->stopAllSoundEffects();
  soundController->stopMusic(Sounds::MUSIC_WELCOME);
}

void ClinovaIAP::backToTitle() {
  createWelcome();
  if (soundController) soundController->playMusic(Sounds::MUSIC_WELCOME);
}

void ClinovaIAP::playTransition(int n) {
  std::shared_ptr<rt::DisplayObject> screen;
  if (n == 2) screen = rateus;
  if (n == 3) screen = parents;
  if (n == 5) screen = curtain;
  if (!screen) return;
  if (screen->parent() != this) addChild(screen);
  setChildIndex(screen.get(), numChildren() - 1);
}

// ---- Pause, activation and the back key ----

bool ClinovaIAP::pauseScreenShown() const { return pauseScreen && pauseScreen->parent() == this; }

void ClinovaIAP::pauseGame() {
  copyShellSwitches();
  if (welcome || rateus || parents) {
    if (SWCClass::isHome) {
      GameState_Game = "pause";
      SWCClass::isHome = false;
      if (pauseScreen) {
        addChild(pauseScreen);
        setChildIndex(pauseScreen.get(), numChildren() - 1);
        pauseScreen->init();
        pauseScreen->callMoreGameImg();
        showPausedPicture();
      }
    }
    Paused = true;
  }
  setVolumes(OFF, OFF);
  // A siren sounding now stays down until its envelope starts it again: the pause lowers it.
  if (soundController) soundController->setSirenLevel(0);
}

void ClinovaIAP::showPausedPicture() {
  if (!pausedBmp) {
    pausedBmp =
        std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(800, 480, art::kOpaqueWhite));
    pausedBmp->name = "pausedBmp";
  }
  rt::Stage* stage = stageOf(*this);
  if (welcome && stage && stage->drawToBitmap)
    *pausedBmp->data = art::overWhite(stage->drawToBitmap(*welcome), 800, 480);
  pauseScreen->addChildAt(pausedBmp, 0);
}

void ClinovaIAP::unpauseGame() {
  if (pauseScreenShown()) {
    pauseScreen->remove();
    if (soundController) soundController->playSound(Sounds::SOUND_CLICK);
    Paused = false;
    removeChild(pauseScreen.get());
  }
  if (pausedBmp) {
    if (auto* holder = pausedBmp->parent()) holder->removeChild(pausedBmp.get());
    pausedBmp.reset();
  }
  applySwitches();
  GameState_Game = rateus ? "rateus" : parents ? "parentScreen" : "menu";
  Paused = false;
}

void ClinovaIAP::handleActive(rt::Event&) {
  if (rt::Stage* stage = stageOf(*this)) stage->application().keepAwake = true;
  if (pauseScreenShown())
    setVolumes(OFF, OFF);
  else
    applySwitches();
}

void ClinovaIAP::handleDeactive(rt::Event&) { pauseGame(); }

AfterBackKey ClinovaIAP::onBackPressed_Game() {
  if (GameState_Game == "menu") {
    if (SWCClass* s = shell()) s->closeGame();
  } else if (GameState_Game == "pause") {
    unpauseGame();
  } else if (GameState_Game == "rateus") {
    removeRateUs();
  } else if (GameState_Game == "parentScreen") {
    removeParentScreen();
  } else if (GameState_Game == "game") {
    // The curtain is closing towards the clinic: the key changes nothing, not even the volumes.
    return AfterBackKey::Nothing;
  }
  return AfterBackKey::Unpause;
}

// ---- Switches ----

void ClinovaIAP::copyShellSwitches() {
  soundOff = SWCClass::soundOffMain;
  musicOff = SWCClass::musicOffMain;
}

void ClinovaIAP::applySwitches() { setVolumes(musicOff ? OFF : ON, soundOff ? OFF : ON); }

void ClinovaIAP::setVolumes(int music, int effects) {
  if (!soundController) return;
  soundController->setMusicVolume(music);
  soundController->setSoundVolume(effects);
}
