// The parrot's wing-and-wounds treatment library: its document class and its symbols by class
// name.

#include "rt/module_loader.hpp"
#include "treatments/parrot/PT2/PT2.hpp"
#include "treatments/parrot/PT2/Symbols_PT2.hpp"

CLINIC_MODULE(registry) {
  registry.add<PT2>("PT2");
  registerSymbols_PT2(registry);
}
