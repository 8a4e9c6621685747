// The cold treatment's library: its document class and its symbols by class name.

#include "rt/module_loader.hpp"
#include "treatments/ycat/YCT2/Symbols_YCT2.hpp"
#include "treatments/ycat/YCT2/YCT2.hpp"

CLINIC_MODULE(registry) {
  registry.add<YCT2>("YCT2");
  registerSymbols_YCT2(registry);
}
