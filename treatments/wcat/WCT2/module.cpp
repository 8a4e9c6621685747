// The paws treatment's library: its document class and its symbols by class name.

#include "rt/module_loader.hpp"
#include "treatments/wcat/WCT2/Symbols_WCT2.hpp"
#include "treatments/wcat/WCT2/WCT2.hpp"

CLINIC_MODULE(registry) {
  registry.add<WCT2>("WCT2");
  registerSymbols_WCT2(registry);
}
