// The hub's library: its document class, and the symbols of the hub, the waiting room, the
// heroine's figures and the dress-up by class name.

#include "dressup/DressupSymbols.hpp"
#include "heroine/HeroineSymbols.hpp"
#include "hub/GamePlay.hpp"
#include "hub/GamePlaySymbols.hpp"
#include "hub/floor/FloorSymbols.hpp"
#include "rt/module_loader.hpp"

CLINIC_MODULE(registry) {
  CLINIC_SYMBOLS(registry, GamePlay);
  registerGamePlaySymbols(registry);
  registerFloorSymbols(registry);
  registerHeroineSymbols(registry);
  registerDressupSymbols(registry);
}
