// The title menu's library: its document class, and its symbols by class name.

#include "menu/ClinovaIAP.hpp"
#include "menu/ClinovaIAPSymbols.hpp"
#include "rt/module_loader.hpp"

CLINIC_MODULE(registry) {
  CLINIC_SYMBOLS(registry, ClinovaIAP);
  registerClinovaIAPSymbols(registry);
}
