#include "shell/app/HeadlessRun.hpp"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <system_error>

#include "rt/driver.hpp"
#include "rt/renderer.hpp"
#include "rt/sound_recorder.hpp"
#include "rt/store.hpp"
#include "rt/test_services.hpp"
#include "shell/app/GameRun.hpp"

namespace {

constexpr int kDefaultFrames = 250;  // ten seconds of play when nothing else is asked for

// A fresh folder for what a headless run writes, so that it never touches the player's save.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ec;
    path_ = std::filesystem::temp_directory_path(ec) / ("clinic-headless-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_, ec);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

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

  ScratchFolder scratch;
  rt::Services services;
  services.sound = std::make_unique<rt::SoundRecorder>();
  if (line.dataDir) services.store = std::make_unique<rt::Store>(*line.dataDir);
  auto stage = std::make_shared<rt::Stage>(std::move(services));
  rt::fillMissingServices(stage->services(), [s = stage.get()](std::function<void()> fn) { s->post(std::move(fn)); },
                          scratch.path());
  rt::installDrawing(*stage);

  auto shell = startGame(*stage, moduleFolder, line.seed.value_or(1));
  rt::Driver driver(*stage);
  // Dotted paths start at the module shown; before the first one, at the shell.
  driver.setModuleRoot([weak = std::weak_ptr<SWCClass>(shell)]() -> std::shared_ptr<rt::DisplayObject> {
    auto s = weak.lock();
    if (!s) return nullptr;
    if (s->loadedObject) return s->loadedObject;
    return s;
  });

  int code = 0;
  if (line.script) code = driver.runScript(script, std::cout, std::cerr);
  if (code == 0 && !stage->application().exitRequested()) {
    const int frames = line.frames.value_or(line.script ? 0 : kDefaultFrames);
    for (int i = 0; i < frames && !stage->application().exitRequested(); ++i) driver.wait(1);
    if (!line.script)
      std::cout << "after " << stage->frameCount() << " ticks: GameState " << SWCClass::GameState << ", gtext \""
                << (shell->gtext ? shell->gtext->text : "") << "\"\n";
  }
  if (code == 0 && stage->application().exitRequested()) code = stage->application().exitCode();
  return code;
}
