// Start-up, activation and the orientation guard of the shell.
#include "shell/SWCClass.hpp"

#include <stdexcept>
#include <string>

#include "rt/stage.hpp"
#include "shell/ShellSettings.hpp"
#include "shell/clips/LoadingCurtain.hpp"
#include "shell/clips/Mc_Logo_Intro_Animation_91.hpp"
#include "shell/clips/PreloaderButtonStrip.hpp"
#include "shell/clips/SVP_Stovepals_preloader_animationpre_72.hpp"
#include "shell/clips/ShellClasses.hpp"

namespace {

constexpr const char* kScreenView = "PawmendIAPP";
constexpr const char* kArm = "ARM";

rt::Stage& runStage() {
  rt::Stage* stage = rt::Stage::current();
  if (!stage) throw std::logic_error("SWCClass needs a stage: make the rt::Stage first");
  return *stage;
}

std::shared_ptr<rt::DisplayObject> makeGtext() {
  auto text = std::make_shared<rt::TextField>("gtext", rt::Rect{0, 0, 420, 18});
  text->size = 11;
  text->textColor = 0x7A7A7A;
  // Diagnostics for scripts, tests and the log, never for a player: a failed load tells the
  // player on the loading cover in words of its own.
  text->visible = false;
  return text;
}

}  // namespace

std::filesystem::path SWCClass::defaultModuleFolder() { return CLINIC_MODULE_DIR; }

SWCClass::SWCClass() : SWCClass(defaultModuleFolder()) {}

SWCClass::SWCClass(std::filesystem::path moduleFolder)
    : stage_(runStage()), moduleFolder_(std::move(moduleFolder)) {
  name = "SWCClass";
  resetRunState();
  registerShellClasses(stage_.classes());

  // 1. The frame script: stop on the only frame.
  action(1, [this] { stop(); });

  // The shell's single frame: the logo intro (no instance name), the two preloader clips,
  // the loading cover and the diagnostic text. Modules go on top of all of them.
  frames(1);
  place<Mc_Logo_Intro_Animation_91>("");
  place<SVP_Stovepals_preloader_animationpre_72>("mc2");
  place<PreloaderButtonStrip>("bar");
  place<LoadingCurtain>("curtain");
  place("gtext", rt::Factory(makeGtext)).pos(6, 460);
  ensureContent();
  curtain = childAs<rt::Clip>("curtain");
  gtext = childAs<rt::TextField>("gtext");

  // 2. The shell's sound controller.
  soundController = std::make_unique<SoundController>();
  // 3. The one screen view of the game.
  if (auto* analytics = stage_.services().analytics.get(); analytics && analytics->isSupported()) {
    analytics->start(std::string(shell_settings::ANALYTICS_TRACKING_ID));
    analytics->trackView(kScreenView);
  }
  // 4. The orientation guard, on devices that turn.
  if (stage_.application().cpuArchitecture == kArm)
    stage_.addEventListener(rt::OrientationEvent::ORIENTATION_CHANGING, this,
                            &SWCClass::onOrientationChanging);
  // 5. Activation and deactivation.
  stage_.application().addEventListener(rt::Event::ACTIVATE, this, &SWCClass::handleActive);
  stage_.application().addEventListener(rt::Event::DEACTIVATE, this, &SWCClass::handleDeactive);
  // 6. The view is the 800 by 480 stage, stretched to the window (exact fit): the stage has
  //    that size and the window scales it, so there is nothing more to set here.
  // 7.
  checkOs();
  // 8.
  initLoader();
  // 9.
  initCoreMobileFeatures();
  // 10. Last: the back key, so that the shell's handler runs before any a module adds.
  stage_.application().addEventListener(rt::KeyboardEvent::KEY_DOWN, this,
                                        &SWCClass::onBackPressed);
}

SWCClass::~SWCClass() = default;

void SWCClass::checkOs() {
  if (gtext) gtext->text = "isandroid";
  // The view is fixed at 800 by 480 by the stage itself.
}

void SWCClass::initCoreMobileFeatures() {
  auto* dialogs = stage_.services().dialogs.get();
  dialogsStarted_ = dialogs && dialogs->isSupported();
}

void SWCClass::handleActive(rt::Event&) {
  stage_.application().keepAwake = true;
  if (stage_.application().cpuArchitecture == kArm)
    stage_.addEventListener(rt::OrientationEvent::ORIENTATION_CHANGING, this,
                            &SWCClass::onOrientationChanging);
  soundController->setSoundVolume(SoundControllerBase::VOLUME_ON);
  isHandleDeactive = false;
}

void SWCClass::handleDeactive(rt::Event&) {
  soundController->setSoundVolume(SoundControllerBase::VOLUME_OFF);
  isHandleDeactive = true;
  canBackApp = true;
}

void SWCClass::onOrientationChanging(rt::OrientationEvent& event) {
  using rt::Orientation;
  const bool landscape = rt::Stage::WIDTH > rt::Stage::HEIGHT;
  const Orientation now = stage_.orientation();
  const bool turnedAQuarter = now == Orientation::RotatedLeft || now == Orientation::RotatedRight;
  const bool toPortrait = event.afterOrientation == Orientation::Default ||
                          event.afterOrientation == Orientation::UpsideDown;
  if (landscape && turnedAQuarter && toPortrait) event.preventDefault();
}

void SWCClass::contactUs() {}
void SWCClass::sendGenericMessageWithImage() {}
void SWCClass::sendImageEmail() {}
