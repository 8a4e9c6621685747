// The budgie's stomach-ache treatment library: its document class and its symbols by class name.

#include "rt/module_loader.hpp"
#include "treatments/bird/BT1/BT1.hpp"
#include "treatments/bird/BT1/Symbols_BT1.hpp"

CLINIC_MODULE(registry) {
  registry.add<BT1>("BT1");
  registerSymbols_BT1(registry);
}
