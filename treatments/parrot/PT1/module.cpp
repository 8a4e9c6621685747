// The parrot's heart-and-blood treatment library: its document class and its symbols by class name.

#include "rt/module_loader.hpp"
#include "treatments/parrot/PT1/PT1.hpp"
#include "treatments/parrot/PT1/Symbols_PT1.hpp"

CLINIC_MODULE(registry) {
  registry.add<PT1>("PT1");
  registerSymbols_PT1(registry);
}
