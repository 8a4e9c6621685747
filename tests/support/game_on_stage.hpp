#pragma once
// The real game on a stage of its own, as the road and the table tests over every treatment
// start it: the run state fresh, the sounds recorded, the save in a folder of the test's, and a
// driver whose dotted paths start at the module shown.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "rt/driver.hpp"
#include "rt/sound_recorder.hpp"
#include "rt/stage.hpp"
#include "rt/store.hpp"
#include "shell/SWCClass.hpp"
#include "shell/app/GameRun.hpp"

namespace testing_support {

struct GameOnStage {
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<SWCClass> shell;
  std::unique_ptr<rt::Driver> driver;
};

inline GameOnStage startGameOnStage(const std::filesystem::path& storeFolder) {
  SWCClass::resetRunState();
  rt::Services services;
  services.sound = std::make_unique<rt::SoundRecorder>();
  services.store = std::make_unique<rt::Store>(storeFolder);
  GameOnStage game;
  game.stage = std::make_shared<rt::Stage>(std::move(services));
  game.shell = startGame(*game.stage, CLINIC_MODULE_DIR, 1);
  game.driver = std::make_unique<rt::Driver>(*game.stage);
  game.driver->setModuleRoot(shownModuleOf(game.shell));
  return game;
}

// Takes the game down as a closed process leaves it; every runtime error the stage recorded fails
// the running test.
inline void closeGameOnStage(std::shared_ptr<rt::Stage>& stage, std::shared_ptr<SWCClass>& shell,
                             std::unique_ptr<rt::Driver>& driver) {
  if (!stage) return;
  for (const auto& e : stage->errors()) ADD_FAILURE() << "runtime error: " << e;
  stage->clearErrors();
  driver.reset();
  if (shell && shell->parent()) stage->removeChild(shell);
  shell.reset();
  stage->collect();
  stage.reset();
  SWCClass::resetRunState();
}

}  // namespace testing_support
