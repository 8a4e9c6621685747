#include "shell/app/HeadlessRun.hpp"

#include <fstream>
#include <iostream>

#include "rt/driver.hpp"
#include "rt/question_panel.hpp"
#include "rt/renderer.hpp"
#include "rt/sound_recorder.hpp"
#include "rt/store.hpp"
#include "shell/app/GameRun.hpp"

namespace {

constexpr int kDefaultFrames = 250;  // ten seconds of play when nothing else is asked for
constexpr int kRuntimeErrors = 3;    // the exit code of a run that recorded runtime errors

}  // namespace

int runHeadless(const CommandLine& line, const std::filesystem::path& moduleFolder) {
  std::ifstream script;
  if (line.script) {
    script.open(*line.script);
    if (!script) {
      std::cerr << "clinic: cannot read the script " << line.script->string() << "\n";
      return 2;
    }
  }

  // Saves go to the stage's own scratch folder unless a data folder is given, so a headless
  // run never touches the player's save.
  rt::Services services;
  services.sound = std::make_unique<rt::SoundRecorder>();
  if (line.dataDir) services.store = std::make_unique<rt::Store>(*line.dataDir);
  if (line.windowQuestions) services.dialogs = std::make_unique<rt::QuestionPanel>();
  auto stage = std::make_shared<rt::Stage>(std::move(services));
  rt::installDrawing(*stage);

  auto shell = startGame(*stage, moduleFolder, line.seed.value_or(1));
  if (line.open) openModule(*shell, *line.open, line.clock);
  rt::Driver driver(*stage);
  // Dotted paths start at the module shown; before the first one, at the shell.
  driver.setModuleRoot(shownModuleOf(shell));

  int code = 0;
  if (line.script) {
    driver.setScriptFolder(line.script->parent_path());
    code = driver.runScript(script, std::cout, std::cerr);
  }
  if (code == 0 && !stage->application().exitRequested()) {
    const int frames = line.frames.value_or(line.script ? 0 : kDefaultFrames);
    for (int i = 0; i < frames && !stage->application().exitRequested(); ++i) driver.wait(1);
    if (!line.script)
      std::cout << "after " << stage->frameCount() << " ticks: GameState " << SWCClass::GameState
                << ", gtext \"" << (shell->gtext ? shell->gtext->text : "") << "\"\n";
  }
  if (code == 0 && stage->application().exitRequested()) code = stage->application().exitCode();
  // The player's window goes on after an error; a headless run is a check, and fails.
  if (!stage->errors().empty()) {
    std::cerr << "clinic: the run recorded " << stage->errors().size() << " runtime error"
              << (stage->errors().size() == 1 ? "" : "s") << ":\n";
    for (const auto& e : stage->errors()) std::cerr << "  " << e << "\n";
    if (code == 0) code = kRuntimeErrors;
  }
  return code;
}
