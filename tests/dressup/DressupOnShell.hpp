#pragma once
// The dress-up reached as the player reaches it: the real shell shows the hub, and the hub
// opens its dress-up screen. The save folder is the test's own, so that a restart can read
// back what the game wrote.

#include <filesystem>
#include <memory>

#include "dressup/DressupTest.hpp"
#include "dressup/Dressup_GamePlay.hpp"
#include "hub/GamePlay.hpp"
#include "shell/SWCClass.hpp"
#include "support/stage_fixture.hpp"

namespace dressup_testing {

class DressupOnShell : public testing_support::StageTest {
 protected:
  DressupOnShell();
  ~DressupOnShell() override;

  // The hub shown by the shell, then its dress-up screen opened by the hub.
  void enterDressup();
  // What a new run reads: the class-wide state forgotten, a fresh store on the same folder,
  // and a new hub reading the saved game.
  Outfit outfitAfterRestart();

  std::shared_ptr<GamePlay> hub() const;
  std::shared_ptr<Dressup_GamePlay> screen() const;

  std::shared_ptr<SWCClass> shell;
  std::filesystem::path scratch;
};

}  // namespace dressup_testing
