// The teeth treatment's library: its document class and its symbols by class name.

#include "rt/module_loader.hpp"
#include "treatments/rabbit/RT2/RT2.hpp"
#include "treatments/rabbit/RT2/Symbols_RT2.hpp"

CLINIC_MODULE(registry) {
  registry.add<RT2>("RT2");
  registerSymbols_RT2(registry);
}
