// The two questions of the game, exit and reset, and leaving the application.
#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"

namespace {
constexpr const char* kYes = "YES!";
constexpr const char* kNo = "NO!";
}  // namespace

void SWCClass::closeGame(bool exit) {
  if (exit)
    stage_.application().exit(0);
  else
    showModalExitQuestionDialog();
}

// Without a dialog service neither question is shown: the game goes on as after "NO!".
void SWCClass::showModalExitQuestionDialog() {
  auto* dialogs = stage_.services().dialogs.get();
  if (!dialogsStarted_ || !dialogs || !dialogs->isSupported()) return;
  dialogs->ask("Do you realy want to exit?", "Yes or no?", kYes, kNo,
               [this, life = lifeToken()](const std::string& chosen) {
                 if (life.expired()) return;
                 if (chosen == kYes) closeGame(true);
               });
}

void SWCClass::showModalResetQuestionDialog() {
  auto* dialogs = stage_.services().dialogs.get();
  if (!dialogsStarted_ || !dialogs || !dialogs->isSupported()) return;
  dialogs->ask("Reset Game", "Are you sure you want to reset your game? All progress will be lost.",
               kYes, kNo, [this, life = lifeToken()](const std::string& chosen) {
                 if (life.expired()) return;
                 if (chosen == kYes) resetGame();
               });
}

void SWCClass::resetGame() {
  if (auto shown = loadedObject) shown->resetGame();
}
