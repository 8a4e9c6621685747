// The dusty rabbit's treatment library: its document class and its symbols by class name.

#include "rt/module_loader.hpp"
#include "treatments/rabbit/RT1/RT1.hpp"
#include "treatments/rabbit/RT1/Symbols_RT1.hpp"

CLINIC_MODULE(registry) {
  registry.add<RT1>("RT1");
  registerSymbols_RT1(registry);
}
