#pragma once
// The fake treatment on the real shell, on a stage with test services: the shell creates it
// by its key ("dogtreatment1") as on every visit after the first; a stand-in plays the hub.

#include <filesystem>
#include <memory>
#include <string>

#include "rt/sound_recorder.hpp"
#include "shell/SWCClass.hpp"
#include "support/stage_fixture.hpp"
#include "treatments/framework/fake/FakeTreatment.hpp"

namespace treatment_testing {

class HubStandIn : public LoadedModule {
 public:
  static int visits;
  void Main() override { ++visits; }
};

class TreatmentTest : public testing_support::StageTest {
 protected:
  TreatmentTest();
  ~TreatmentTest() override;

  // The shell with the fake treatment shown, its curtain open (clock mode as asked).
  void showTreatment(bool clockMode = false);
  std::shared_ptr<FKT> module() const;
  std::shared_ptr<Step_FKT> step() const;
  std::shared_ptr<rt::Clip> clip(const std::string& path) const;
  std::string shown() const;  // "DT1", "GamePlay" or ""

  // Pointer work in stage units.
  void pressOn(const std::string& path);
  void moveTo(const std::string& path);
  void releaseOn(const std::string& path);
  // Picks the tool up and lets it go on the patient.
  void dropOnPatient(const std::string& icon);
  void rubCotton();
  void doLens();
  // Every tool done: the last star.
  void finishAll();

  rt::SoundRecorder& recorder();
  int plays(const std::string& sound) const;
  // The volume the sound's last play or volume change left it at (-1 when it never played).
  double lastVolume(const std::string& sound) const;

  std::shared_ptr<SWCClass> shell;
  std::filesystem::path scratch;
};

}  // namespace treatment_testing
