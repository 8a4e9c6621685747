#pragma once
// A module's sounds as its clips and screens reach them: through the class-wide controller
// and the two switches of its document class, by the convention every module follows
// (docs/modules.md):
//
//   struct Statics {
//     std::shared_ptr<SoundController_ClinovaIAP> soundController;  // made anew by each Main
//     bool musicOff = false;  // the module's copies of the shell's switches (true = off)
//     bool soundOff = false;
//   };
//
//   using Sounds = ModuleSounds<ClinovaIAP>;
//   Sounds::play(Sounds::SOUND_CLICK);  // the ids are the controller's own
//
// Before the module's Main has made its controller (a clip shown on its own in a test) and
// after it is gone, every call does nothing.

#include <memory>

#include "shell/SWCClass.hpp"
#include "shell/sound/SoundControllerBase.hpp"

// The type of a module's controller, from its class-wide state.
template <class Module>
using SoundControllerOf = typename decltype(Module::Statics::soundController)::element_type;

// Never made: derived from the controller only so that its id constants read Sounds::SOUND_CLICK.
template <class Module>
class ModuleSounds : public SoundControllerOf<Module> {
 public:
  ModuleSounds() = delete;

  // The module's controller, or nullptr.
  static SoundControllerOf<Module>* controller() { return Module::statics.soundController.get(); }

  static void play(int id) {
    if (auto* c = controller()) c->playSound(id);
  }
  static void stop(int id) {
    if (auto* c = controller()) c->stopSound(id);
  }
  static void playMusic(int id) {
    if (auto* c = controller()) c->playMusic(id);
  }
  static void stopMusic() {
    if (auto* c = controller()) c->stopCurrentMusic();
  }
  // Every effect and music stopped (a module's removal, a side screen).
  static void stopAll() {
    if (auto* c = controller()) {
      c->stopCurrentSound();
      c->stopCurrentMusic();
      c->stopAllSoundEffects();
      c->stopAllMusics();
    }
  }

  // ---- The switches and the pause ----
  // Main, and wherever a module reads them again: the shell's switches become the module's.
  static void copyShellSwitches() {
    Module::statics.musicOff = SWCClass::musicOffMain;
    Module::statics.soundOff = SWCClass::soundOffMain;
  }
  // A module that hands over to another gives the shell its own switches.
  static void handSwitchesToShell() {
    SWCClass::musicOffMain = Module::statics.musicOff;
    SWCClass::soundOffMain = Module::statics.soundOff;
  }
  // Music and effects volume 80 for each switch that is on, 0 for each that is off.
  static void applySwitches() {
    setVolumes(
        Module::statics.musicOff ? SoundControllerBase::VOLUME_OFF : SoundControllerBase::VOLUME_ON,
        Module::statics.soundOff ? SoundControllerBase::VOLUME_OFF
                                 : SoundControllerBase::VOLUME_ON);
  }
  // Paused or in the background: both volumes 0, the sounds running on silently.
  static void silence() {
    setVolumes(SoundControllerBase::VOLUME_OFF, SoundControllerBase::VOLUME_OFF);
  }
  // One switch turned by the player: its volume at once, and the module's switch.
  static void setMusicOff(bool off) {
    Module::statics.musicOff = off;
    if (auto* c = controller())
      c->setMusicVolume(off ? SoundControllerBase::VOLUME_OFF : SoundControllerBase::VOLUME_ON);
  }
  static void setSoundOff(bool off) {
    Module::statics.soundOff = off;
    if (auto* c = controller())
      c->setSoundVolume(off ? SoundControllerBase::VOLUME_OFF : SoundControllerBase::VOLUME_ON);
  }

  static void setVolumes(int music, int effects) {
    if (auto* c = controller()) {
      c->setMusicVolume(music);
      c->setSoundVolume(effects);
    }
  }
};
