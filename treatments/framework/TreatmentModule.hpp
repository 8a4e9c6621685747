#pragma once
// The document class of a treatment module (BT1 to YCT2): the module contract for the shell,
// the sound controller, the pause state, the one scene and the closing curtain. It starts the
// scene, follows the application into and out of the background, restarts the scene on
// Replay, and on leaving closes its curtain and asks the shell for the hub.
//
// A treatment's document class is TreatmentModuleOf<Self, Controller, Step>: its own
// class-wide state (YCT2::statics), a controller and a scene of the named classes, the music
// and the sound roles read off the controller, the curtain's frames from the scene's settings:
//
//   class YCT2 : public TreatmentModuleOf<YCT2, SoundController_YCT2, Step_YCT2> {};

#include <memory>
#include <string>

#include "rt/clip.hpp"
#include "rt/event.hpp"
#include "shell/LoadedModule.hpp"
#include "treatments/framework/SoundRolesOf.hpp"

class SoundControllerBase;
class TreatmentStep;

class TreatmentModule : public LoadedModule {
 public:
  // Class-wide values of one treatment module; they live for the whole run.
  struct Statics {
    std::shared_ptr<SoundControllerBase> soundController;  // made anew by each Main
    int currentLevel = 1;
    bool Paused = false;  // the scene's loop stops after its clock block, the clock stands still
    bool levelup =
        false;  // the report is up: the loop stops after its first block, cues are silent
    bool musicOff = false;  // copies of the shell's switches, taken in Main
    bool soundOff = false;
    bool isLevelUp = false;
    bool goingToClose = false;
  };
  // This module's own class-wide values (one set per treatment class).
  virtual Statics& moduleStatics() = 0;

  TreatmentModule();
  ~TreatmentModule() override;

  // ---- What the treatment gives ----
  virtual std::shared_ptr<SoundControllerBase> makeSoundController() = 0;
  // A fresh scene (Step_<code>), not yet initialised.
  virtual std::shared_ptr<TreatmentStep> makeStep() = 0;
  // The music id started by decideSound (MUSIC_INGAME1).
  virtual int musicId() const = 0;
  // The roles the scene's settings leave unset, read off the controller's constants.
  virtual void fillSoundRoles(SoundRoles& roles) const { (void)roles; }

  // ---- The module contract ----
  void setPortal(const std::string& pType = "GP") override;
  void Main() override;
  void pauseGame() override;
  void unpauseGame() override;
  void clearGraphics() override;
  void resetAll() override;
  void setOSDefinitions(const std::string& osType);
  void onCmplte();

  // ---- The module's own ----
  void initialise();
  void startGame();
  // At the start and on Replay: volumes, the old scene gone, the music, a fresh scene.
  void startLevel();
  void decideSound();
  // 1: the scene shown beneath everything; 2: the curtain screen on top and closing.
  void playTransition(int n);
  void createCurtainScreen();
  // The closing curtain has shut: the scene goes and the shell is asked for the hub.
  void afterCurtainClose();
  void handleActive(rt::Event& event);
  void handleDeactive(rt::Event& event);

  SoundControllerBase* sounds() { return moduleStatics().soundController.get(); }

  std::shared_ptr<TreatmentStep> step;  // the scene, or none
  std::shared_ptr<rt::Clip> curtain;    // the curtain screen, made on first use
  std::string GameState_TM = "menu";    // "menu" or "pause"

  // The curtain clip's frames: copied from the scene's settings each time a scene starts.
  int curtainClosingFrame = 3;
  int curtainOpeningFrame = 8;

 private:
  void applySwitches();
  void dropActivationListeners();
};

// What a document class gets from its controller and scene classes. TreatmentModuleOf<Self>
// alone leaves the three makers to the class (a module that builds more in its constructor).
template <class Controller, class Step>
class TreatmentModuleParts : public TreatmentModule {
 public:
  std::shared_ptr<SoundControllerBase> makeSoundController() override {
    return std::make_shared<Controller>();
  }
  std::shared_ptr<TreatmentStep> makeStep() override { return rt::make<Step>(); }
  int musicId() const override { return Controller::MUSIC_INGAME1; }
  void fillSoundRoles(SoundRoles& roles) const override {
    roles = soundRolesOf<Controller>(std::move(roles));
  }
};

template <>
class TreatmentModuleParts<void, void> : public TreatmentModule {};

// Gives each treatment class its own class-wide state: YCT1::statics, YCT2::statics.
template <class Self, class Controller = void, class Step = void>
class TreatmentModuleOf : public TreatmentModuleParts<Controller, Step> {
 public:
  static inline TreatmentModule::Statics statics;
  TreatmentModule::Statics& moduleStatics() override { return statics; }
};
