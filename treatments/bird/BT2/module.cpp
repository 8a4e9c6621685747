// The second budgie treatment's library: its document class and its symbols by class name.

#include "rt/module_loader.hpp"
#include "treatments/bird/BT2/BT2.hpp"
#include "treatments/bird/BT2/Symbols_BT2.hpp"

CLINIC_MODULE(registry) {
  registry.add<BT2>("BT2");
  registerSymbols_BT2(registry);
}
