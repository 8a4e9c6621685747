// The hub's library: its document class, and the symbols of the hub, the heroine's figures and
// the dress-up by class name.

#include "heroine/HeroineSymbols.hpp"
#include "hub/GamePlay.hpp"
#include "hub/GamePlaySymbols.hpp"
#include "rt/module_loader.hpp"

CLINIC_MODULE(registry) {
  CLINIC_SYMBOLS(registry, GamePlay);
  registerGamePlaySymbols(registry);
  registerHeroineSymbols(registry);
}
