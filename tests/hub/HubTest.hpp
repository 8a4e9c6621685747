#pragma once
// The hub on the real shell, on a stage with test services and a save folder of its own. The
// hub's classes are registered on the stage, so the shell makes the hub at once, as on every
// visit after the first. Small stand-ins play the title menu and a treatment module.

#include <filesystem>
#include <memory>
#include <string>

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "rt/sound_recorder.hpp"
#include "shell/SWCClass.hpp"
#include "support/stage_fixture.hpp"

namespace hub_testing {

// The title menu as far as the hub meets it.
class MenuStandIn : public LoadedModule {
 public:
  static inline int visits = 0;
  void Main() override { ++visits; }
};

// A treatment module as far as the hub meets it: it is shown, and it ends through its report
// (cured) or its exit popup (not cured), asking the shell for the hub again.
class TreatmentStandIn : public LoadedModule {
 public:
  static inline int visits = 0;
  void Main() override { ++visits; }
  void finish(bool cured, const std::string& pet);
};

class HubTest : public testing_support::StageTest {
 protected:
  HubTest();
  ~HubTest() override;

  // A new run of the game: the shell made again, every class-wide value at its start, the save
  // folder kept (and read again from disk).
  void newRun();
  // The hub shown as after Play on the title menu.
  void openHub();
  std::shared_ptr<GamePlay> hub() const;
  std::string shown() const;  // "GamePlay", "ClinovaIAP", "YCT1" ... or "" for none
  // Ticks until the curtain has shut and the hub has acted on it (at most `max` ticks).
  void closeCurtain(int max = 20);

  // The store object as the device holds it now, read from disk by a store of its own.
  std::shared_ptr<rt::StoreObject> savedOnDisk() const;
  // Writes a valid saved game of level 4 with 42 hearts, the dress docDress3, the tool tool5 and
  // one patient on seat 5, then lets `damage` change it, before the next run reads it.
  void writeSave(const std::function<void(rt::StoreObject&)>& damage = {});

  rt::SoundRecorder& recorder();
  int musicVolume() const;
  int effectsVolume() const;

  std::shared_ptr<SWCClass> shell;
  std::filesystem::path scratch;
};

using Sounds = SoundController_GamePlay;

}  // namespace hub_testing
