/*
 * Runs a treatment's scene from start to exit, one scene at a time. Main readies the sound
 * controller and the activation listeners, then startLevel takes down the old scene, builds and
 * initialises a new one and shows it at the bottom of the display list. Leaving goes through
 * createCurtainScreen to afterCurtainClose, which drops the scene before it asks the shell for the
 * hub. The pause flag, switches and controller sit in the class-wide Statics, so they outlast a
 * module object until resetAll puts most of them back to their defaults.
 */
#include "treatments/framework/TreatmentModule.hpp"

#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"
#include "shell/sound/SoundControllerBase.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
constexpr int ON = SoundControllerBase::VOLUME_ON;
constexpr int OFF = SoundControllerBase::VOLUME_OFF;

// Falls back to the current stage where the object has none of its own, so that a module off the
// display list can still drop its listeners.
rt::Stage* stageOf(const rt::DisplayObject& o) {
  rt::Stage* s = o.stage();
  return s ? s : rt::Stage::current();
}
}  // namespace

TreatmentModule::TreatmentModule() { stop(); }

TreatmentModule::~TreatmentModule() = default;

void TreatmentModule::setPortal(const std::string&) {}
void TreatmentModule::setOSDefinitions(const std::string&) {}
void TreatmentModule::onCmplte() {}

// ---- Start ----

void TreatmentModule::Main() {
  Statics& st = moduleStatics();
  if (SWCClass* s = shell()) {
    (void)s;
    st.soundOff = SWCClass::soundOffMain;
    st.musicOff = SWCClass::musicOffMain;
  }
  // Must come before initialise: applySwitches and decideSound do nothing without a controller.
  st.soundController = makeSoundController();
  if (rt::Stage* stage = stageOf(*this)) {
    stage->application().addEventListener(rt::Event::ACTIVATE, this,
                                          &TreatmentModule::handleActive);
    stage->application().addEventListener(rt::Event::DEACTIVATE, this,
                                          &TreatmentModule::handleDeactive);
  }
  st.Paused = false;
  initialise();
}

// Keys reach the application whatever has the focus, so there is no focus to take here.
void TreatmentModule::initialise() {
  if (onStage()) startGame();
}

void TreatmentModule::startGame() { startLevel(); }

void TreatmentModule::startLevel() {
  Statics& st = moduleStatics();
  if (shell()) {
    if (!SWCClass::isHandleDeactive) {
      applySwitches();
    } else {
      // The module missed the deactivation: it starts paused and silent.
      st.Paused = true;
      // handleActive lifts this later: it clears Paused and sets both volumes from the switches.
      if (sounds()) {
        sounds()->setMusicVolume(OFF);
        sounds()->setSoundVolume(OFF);
      }
    }
  }
  // Goes before decideSound because it stops the current music; the other way round the new scene
  // would start silent.
  clearGraphics();
  decideSound();
  auto me = std::dynamic_pointer_cast<TreatmentModule>(self());
  step = makeStep();
  step->name = "step";
  fillSoundRoles(step->settings.sounds);
  // Copied before any curtain is made, since createCurtainScreen hands these frames to the
  // curtain's constructor.
  curtainClosingFrame = step->settings.curtainClosingFrame;
  curtainOpeningFrame = step->settings.curtainOpeningFrame;
  if (me) step->setModule(me);
  step->init();
  playTransition(1);
}

void TreatmentModule::decideSound() {
  if (sounds()) sounds()->playMusic(musicId());
}

void TreatmentModule::playTransition(int n) {
  if (n == 1 && step) {
    // The parent check lets this run again for a scene already shown; only its place in the order
    // is set anew.
    if (step->parent() != this) addChild(step);
    setChildIndex(step.get(), 0);
  }
  if (n == 2 && curtain) {
    if (curtain->parent() != this) addChild(curtain);
    setChildIndex(curtain.get(), numChildren() - 1);
    if (auto c = curtain->childAs<rt::Clip>("curtain")) c->gotoAndPlay(2);
  }
}

// ---- Leaving ----

void TreatmentModule::createCurtainScreen() {
  if (!curtain) {
    curtain = rt::make<TreatmentCurtainScreen>(curtainClosingFrame, curtainOpeningFrame);
    curtain->name = "curtain";
  }
  playTransition(2);
}

void TreatmentModule::afterCurtainClose() {
  auto keepAlive = self();  // the shell removes this module inside the call below
  clearGraphics();
  if (SWCClass* s = shell()) s->loadRequiredGame("GamePlay");
}

void TreatmentModule::clearGraphics() {
  if (!step) return;
  if (SoundControllerBase* c = sounds()) {
    c->stopCurrentSound();
    c->stopCurrentMusic();
    c->stopAllSoundEffects();
  }
  // Moving the scene out empties `step` at once, so a second call returns at the top, while `old`
  // keeps the scene alive through the removal below.
  auto old = std::move(step);
  old->removeListeners();
  if (old->parent() == this) removeChild(old.get());
  rt::Stage* stage = stageOf(*this);
  if (stage && stage->services().sound) stage->services().sound->stopAll();
  if (stage) stage->release(old);
}

void TreatmentModule::resetAll() {
  Statics& st = moduleStatics();
  if (st.soundController) st.soundController->stopMusic(musicId());
  // levelup stays set until the next visit's scene starts; the controller is the module's.
  st = Statics{.soundController = std::move(st.soundController), .levelup = st.levelup};
  dropActivationListeners();
}

// Names the same events, object and methods as Main registers; change the two places together.
void TreatmentModule::dropActivationListeners() {
  if (rt::Stage* stage = stageOf(*this)) {
    stage->application().removeEventListener(rt::Event::ACTIVATE, this,
                                             &TreatmentModule::handleActive);
    stage->application().removeEventListener(rt::Event::DEACTIVATE, this,
                                             &TreatmentModule::handleDeactive);
  }
}

// ---- Pause ----

void TreatmentModule::applySwitches() {
  const Statics& st = moduleStatics();
  if (!sounds()) return;
  sounds()->setMusicVolume(st.musicOff ? OFF : ON);
  sounds()->setSoundVolume(st.soundOff ? OFF : ON);
}

// Mutes through the volumes alone and leaves musicOff and soundOff as they are, so that
// applySwitches can bring back the player's choice.
void TreatmentModule::pauseGame() {
  moduleStatics().Paused = true;
  GameState_TM = "pause";
  if (sounds()) {
    sounds()->setMusicVolume(OFF);
    sounds()->setSoundVolume(OFF);
  }
}

void TreatmentModule::unpauseGame() {
  if (shell()) GameState_TM = "menu";
  applySwitches();
  moduleStatics().Paused = false;
}

void TreatmentModule::handleActive(rt::Event&) {
  if (rt::Stage* stage = stageOf(*this)) stage->application().keepAwake = true;
  moduleStatics().Paused = false;
  if (shell()) {
    GameState_TM = "menu";
    applySwitches();
  }
}

void TreatmentModule::handleDeactive(rt::Event&) { pauseGame(); }
