// The fish-bone treatment's library: its document class and its symbols by class name.

#include "rt/module_loader.hpp"
#include "treatments/ycat/YCT1/Symbols_YCT1.hpp"
#include "treatments/ycat/YCT1/YCT1.hpp"

CLINIC_MODULE(registry) {
  registry.add<YCT1>("YCT1");
  registerSymbols_YCT1(registry);
}
