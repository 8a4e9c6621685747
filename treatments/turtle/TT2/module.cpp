// The turtle's thorns-glass-and-stitches treatment library: its document class and its symbols
// by class name.

#include "rt/module_loader.hpp"
#include "treatments/turtle/TT2/Symbols_TT2.hpp"
#include "treatments/turtle/TT2/TT2.hpp"

CLINIC_MODULE(registry) {
  registry.add<TT2>("TT2");
  registerSymbols_TT2(registry);
}
