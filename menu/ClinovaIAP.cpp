/*
 * Drives the title menu through the state word GameState_Game, which the back key reads to choose
 * its step. Main() prepares sound and the pause panel and puts up the title; rate-us and the
 * parents' pages go on top, and closing either comes back through createWelcome(). Play runs the
 * curtain, whose end tears the title down and asks the shell for the hub. Going to the background
 * and coming home from the hub both pass through pauseGame(), and unpauseGame() works out the
 * state again from the screens present.
 */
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
#include "shell/kit/ModuleSounds.hpp"
#include "shell/kit/Screens.hpp"

namespace {
using Sounds = ModuleSounds<ClinovaIAP>;

// Falls back to the current stage for an object that is not on one, so callers get a stage even
// while the menu has no parent.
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
  Sounds::copyShellSwitches();
  statics.soundController = std::make_shared<SoundController_ClinovaIAP>();
  // Made ahead but not shown: pauseGame() puts it up when it is needed.
  pauseScreen = rt::make<PauseScreen_ClinovaIAP>();
  pauseScreen->name = "pauseScreen";
  listenForActivation();
  initialise();
}

// Keys reach the stage and the application whatever has the focus, so the menu only has to
// put up its title screen.
void ClinovaIAP::initialise() { createWelcome(); }

void ClinovaIAP::createWelcome() {
  Sounds::copyShellSwitches();
  Sounds::applySwitches();
  GameState_Game = "menu";
  showOnTop(*this, welcome, "welcome").init();
  // pauseGame() clears isHome, so the more-games panel comes up once per homecoming and not again
  // when a side screen closes. The title must be in place first, since comingHome() works on it.
  if (SWCClass::isHome) comingHome();
  if (auto* sounds = Sounds::controller()) sounds->stopAllSoundEffects();
}

void ClinovaIAP::comingHome() {
  // Skipping first makes the picture taken by pauseGame() show the finished title. It also starts
  // the welcome music, which the pause then silences.
  welcome->skipIntro();
  pauseGame();
}

// ---- Play ----

void ClinovaIAP::createCurtainScreen() {
  GameState_Game = "game";
  // The curtain is kept after its first use, so each closing has to start it again from frame 2.
  if (!curtain) {
    curtain = rt::make<CurtainScreen_ClinovaIAP>();
    curtain->name = "curtain";
  }
  if (auto curtainMc = curtain->childAs<rt::Clip>("curtainMc")) curtainMc->gotoAndPlay(2);
  playTransition(5);
  if (auto* sounds = Sounds::controller()) sounds->stopAllSoundEffects();
}

void ClinovaIAP::afterCurtainClose() { loadRequiredGame("GamePlay"); }

void ClinovaIAP::loadRequiredGame(const std::string& name) {
  auto keepAlive = self();  // the shell removes this menu inside the call below
  clearGraphics();
  if (SWCClass* s = shell()) s->loadRequiredGame(name);
}

void ClinovaIAP::clearGraphics() {
  // Without a title the whole teardown is skipped, the sound stops included.
  if (!welcome) return;
  Sounds::stopAll();
  welcome->remove();
  takeDown(welcome);
  rt::Stage* stage = stageOf(*this);
  if (stage && stage->services().sound) stage->services().sound->stopAll();
  if (stage) stage->collect();
}

void ClinovaIAP::resetAll() {
  // Has to come before the reset below, which lets go of the sound controller.
  if (auto* sounds = Sounds::controller()) sounds->stopMusic(Sounds::MUSIC_WELCOME);
  statics = Statics{};
  stopListeningForActivation();
}

// ---- Side screens ----

void ClinovaIAP::createRateUs() {
  statics.isRateScreen = true;
  GameState_Game = "rateus";
  showOnTop(*this, rateus, "rateus").init();
  silenceForSideScreen();
}

void ClinovaIAP::removeRateUs() {
  statics.isRateScreen = false;
  takeDown(rateus);
  backToTitle();
}

void ClinovaIAP::createParentScreen() {
  statics.isParentScreen = true;
  GameState_Game = "parentScreen";
  showOnTop(*this, parents, "parents").init();
  silenceForSideScreen();
}

void ClinovaIAP::removeParentScreen() {
  statics.isParentScreen = false;
  // The swipe listener goes while the screen is still held; after takeDown() it may no longer be
  // reachable from here.
  if (parents) parents->remove_SwipeListener();
  takeDown(parents);
  backToTitle();
}

void ClinovaIAP::silenceForSideScreen() {
  if (auto* sounds = Sounds::controller()) {
    sounds->stopAllSoundEffects();
    sounds->stopMusic(Sounds::MUSIC_WELCOME);
  }
}

void ClinovaIAP::backToTitle() {
  createWelcome();
  // createWelcome() stops effects but starts no music, and opening the side screen had stopped the
  // welcome tune.
  Sounds::playMusic(Sounds::MUSIC_WELCOME);
}

void ClinovaIAP::playTransition(int n) {
  std::shared_ptr<rt::DisplayObject> screen;
  if (n == 2) screen = rateus;
  if (n == 3) screen = parents;
  if (n == 5) screen = curtain;
  showOnTop(*this, screen);
}

// ---- Pause, activation and the back key ----

bool ClinovaIAP::pauseScreenShown() const { return pauseScreen && pauseScreen->parent() == this; }

// Serves two cases. With isHome set it lays the more-games panel over the title and moves to
// "pause"; otherwise, as when the game goes to the background, it marks the menu paused and
// silences it. In that second case GameState_Game keeps its word, so the back key still acts on
// the screen that is showing.
void ClinovaIAP::pauseGame() {
  Sounds::copyShellSwitches();
  if (welcome || rateus || parents) {
    if (SWCClass::isHome) {
      GameState_Game = "pause";
      SWCClass::isHome = false;
      if (pauseScreen) {
        showOnTop(*this, pauseScreen);
        pauseScreen->init();
        pauseScreen->callMoreGameImg();
        showPausedPicture();
      }
    }
    statics.Paused = true;
  }
  Sounds::silence();
  // A siren sounding now stays down until its envelope starts it again: the pause lowers it.
  if (auto* sounds = Sounds::controller()) sounds->setSirenLevel(0);
}

void ClinovaIAP::showPausedPicture() {
  if (!pausedBmp) {
    pausedBmp =
        std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(800, 480, art::kOpaqueWhite));
    pausedBmp->name = "pausedBmp";
  }
  rt::Stage* stage = stageOf(*this);
  // Without a title or a stage that can draw, the bitmap keeps its last content, plain white when
  // newly made.
  if (welcome && stage && stage->drawToBitmap)
    *pausedBmp->data = art::overWhite(stage->drawToBitmap(*welcome), 800, 480);
  // Index 0 puts the picture beneath the panel's own children.
  pauseScreen->addChildAt(pausedBmp, 0);
}

// Also runs when no panel is up, to bring back the volumes and the state after a plain pause.
void ClinovaIAP::unpauseGame() {
  if (pauseScreenShown()) {
    pauseScreen->remove();
    Sounds::play(Sounds::SOUND_CLICK);
    statics.Paused = false;
    removeChild(pauseScreen.get());
  }
  if (pausedBmp) {
    if (auto* holder = pausedBmp->parent()) holder->removeChild(pausedBmp.get());
    pausedBmp.reset();
  }
  Sounds::applySwitches();
  // Read from the screens still held: a pause over the parents' pages returns to "parentScreen". A
  // closed screen's pointer must therefore be empty by now.
  GameState_Game = rateus ? "rateus" : parents ? "parentScreen" : "menu";
  statics.Paused = false;
}

void ClinovaIAP::handleActive(rt::Event&) {
  if (rt::Stage* stage = stageOf(*this)) stage->application().keepAwake = true;
  // With the panel up the menu stays silent on return to the foreground; unpauseGame() restores
  // the sound later.
  if (pauseScreenShown())
    Sounds::silence();
  else
    Sounds::applySwitches();
}

void ClinovaIAP::handleDeactive(rt::Event&) { pauseGame(); }

// Each state steps back by one: a side screen or the panel to what lies beneath, the title out of
// the game.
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
