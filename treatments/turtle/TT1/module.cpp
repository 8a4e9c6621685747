// The turtle's shell-and-bones treatment library: its document class and its symbols by class name.

#include "rt/module_loader.hpp"
#include "treatments/turtle/TT1/Symbols_TT1.hpp"
#include "treatments/turtle/TT1/TT1.hpp"

CLINIC_MODULE(registry) {
  registry.add<TT1>("TT1");
  registerSymbols_TT1(registry);
}
