// The burns treatment's library: its document class and its symbols by class name.

#include "rt/module_loader.hpp"
#include "treatments/wcat/WCT1/Symbols_WCT1.hpp"
#include "treatments/wcat/WCT1/WCT1.hpp"

CLINIC_MODULE(registry) {
  registry.add<WCT1>("WCT1");
  registerSymbols_WCT1(registry);
}
