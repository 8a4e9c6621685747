#pragma once
// A stage with test services and the shell on it, reading modules from the fixture folder
// (tests/fixtures/shell_modules: stand-ins named ClinovaIAP, GamePlay, YCT1, RT1, TT1, PT1).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "rt/analytics.hpp"
#include "rt/dialogs.hpp"
#include "rt/sound_recorder.hpp"
#include "rt/url_opener.hpp"
#include "shell/SWCClass.hpp"
#include "support/stage_fixture.hpp"

namespace shell_testing {

std::filesystem::path fixtureModules();

// What a fixture module library noted, in order; empty while it has not been read.
std::vector<std::string> moduleLog(const std::string& module);
void clearModuleLogs();
// The notes of every fixture library, each prefixed with its class (they are merged in the
// order the libraries are listed, so only use it for "contains" checks).
bool anyLogContains(const std::string& line);

// The class of an object, demangled ("GamePlay").
std::string classOf(const rt::DisplayObject& o);

class ShellTest : public testing_support::StageTest {
 public:
  ShellTest();
  ~ShellTest() override;

  // Makes the shell and puts it on the stage (tests set the architecture or the services first).
  void startShell(const std::filesystem::path& folder = fixtureModules());
  // A second into the logo intro.
  void duringStartUp() { driver.wait(25); }
  void untilStartArmed();
  void pressStart();
  // Start-up through Start to the title menu stand-in.
  void toTitleMenu();
  // The title menu's Play, its curtain, and the hub stand-in's file.
  void toHub();
  // The hub's treatment button to the treatment stand-in YCT1.
  void toTreatment();

  std::string shown() const;  // the class of the module shown, "" for none
  std::string gtext() const { return shell->gtext->text; }
  int curtainFrame() const { return shell->curtain->currentFrame(); }

  rt::ScriptedDialogs& dialogs();
  rt::RecordingUrlOpener& urls();
  rt::MemoryAnalytics& analytics();
  rt::SoundRecorder& recorder();

  std::shared_ptr<SWCClass> shell;
  std::filesystem::path scratch;
};

}  // namespace shell_testing
