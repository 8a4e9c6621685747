// The dog's ear treatment library: its document class and its symbols by class name.

#include "rt/module_loader.hpp"
#include "treatments/dog/DT2/DT2.hpp"
#include "treatments/dog/DT2/Symbols_DT2.hpp"

CLINIC_MODULE(registry) {
  registry.add<DT2>("DT2");
  registerSymbols_DT2(registry);
}
