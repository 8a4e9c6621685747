/*
 * Runs the dress-up under the real shell, with a private save folder for each fixture. The
 * constructor sets up the store and the class-wide state before it makes the shell; enterDressup()
 * then has the shell load the hub and the hub open the screen. hub() and screen() look their
 * objects up afresh on each call, so they follow the game as screens come and go.
 * outfitAfterRestart() keeps only the save folder and leaves the statics as the new hub set them,
 * so a test that goes on must restore them.
 */
#include "dressup/DressupOnShell.hpp"

#include <unistd.h>

#include <atomic>

#include "hub/GamePlaySymbols.hpp"
#include "rt/store.hpp"
#include "rt/test_services.hpp"

namespace dressup_testing {

DressupOnShell::DressupOnShell() {
  // The process id keeps parallel test runs apart, and the counter keeps fixtures within one
  // process apart.
  static std::atomic<int> counter{0};
  scratch = std::filesystem::temp_directory_path() /
            ("dressup-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(scratch / "save");
  stage->services().store = std::make_unique<rt::Store>(scratch / "save");
  GamePlay::statics = GamePlay::Statics{};
  stage->classes().add<GamePlay>("GamePlay");
  registerGamePlaySymbols(stage->classes());
  shell = rt::make<SWCClass>(scratch / "no-module-files");
  stage->addChild(shell);
  // The root is given as a function because the hub does not exist yet; until the shell has loaded
  // it, the shell itself is the root.
  driver.setModuleRoot([this]() -> std::shared_ptr<rt::DisplayObject> {
    if (shell->loadedObject) return shell->loadedObject;
    return shell;
  });
}

DressupOnShell::~DressupOnShell() {
  if (!stage->errors().empty()) ADD_FAILURE() << stage->errors().front();
  if (shell && shell->parent()) stage->removeChild(shell);
  shell.reset();
  stage->collect();
  GamePlay::statics = GamePlay::Statics{};
  // With an error code, a folder that cannot be removed does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
}

std::shared_ptr<GamePlay> DressupOnShell::hub() const {
  return std::dynamic_pointer_cast<GamePlay>(shell->loadedObject);
}

std::shared_ptr<Dressup_GamePlay> DressupOnShell::screen() const {
  auto h = hub();
  return h ? h->dressUp : nullptr;
}

void DressupOnShell::enterDressup() {
  shell->loadRequiredGame("GamePlay");
  ASSERT_TRUE(hub()) << "the shell shows the hub";
  driver.wait(2);
  hub()->createDressupScreen();
  ASSERT_TRUE(screen());
  driver.wait(kOpening);
  ASSERT_EQ(screen()->parent(), hub().get());
}

Outfit DressupOnShell::outfitAfterRestart() {
  GamePlay::statics = GamePlay::Statics{};
  stage->services().store = std::make_unique<rt::Store>(scratch / "save");
  // Made only for what its constructor does: it reads the save into the statics that
  // currentOutfit() returns.
  auto again = rt::make<GamePlay>();
  return currentOutfit();
}

}  // namespace dressup_testing
