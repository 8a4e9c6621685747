// The hub's library: its document class, and its symbols by class name.

#include "hub/GamePlay.hpp"
#include "hub/GamePlaySymbols.hpp"
#include "rt/module_loader.hpp"

CLINIC_MODULE(registry) {
  registry.add<GamePlay>("GamePlay");
  registerGamePlaySymbols(registry);
}
