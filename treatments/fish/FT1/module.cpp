// The goldfish's water-and-heart treatment library: its document class and its symbols by class
// name.

#include "rt/module_loader.hpp"
#include "treatments/fish/FT1/FT1.hpp"
#include "treatments/fish/FT1/Symbols_FT1.hpp"

CLINIC_MODULE(registry) {
  registry.add<FT1>("FT1");
  registerSymbols_FT1(registry);
}
