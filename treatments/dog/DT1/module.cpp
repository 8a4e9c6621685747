// The dog's wounds-germs-and-dinner treatment library: its document class and its symbols by
// class name.

#include "rt/module_loader.hpp"
#include "treatments/dog/DT1/DT1.hpp"
#include "treatments/dog/DT1/Symbols_DT1.hpp"

CLINIC_MODULE(registry) {
  registry.add<DT1>("DT1");
  registerSymbols_DT1(registry);
}
