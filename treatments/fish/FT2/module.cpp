// The goldfish's bones-and-cut treatment library: its document class and its symbols by class
// name.

#include "rt/module_loader.hpp"
#include "treatments/fish/FT2/FT2.hpp"
#include "treatments/fish/FT2/Symbols_FT2.hpp"

CLINIC_MODULE(registry) {
  registry.add<FT2>("FT2");
  registerSymbols_FT2(registry);
}
