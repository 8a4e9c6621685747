// The load keys the treatment folders declare (clinic_treatment in their CMake call) against
// the shell's key table: a key that opened another module, or none, would send the lift's pet
// to the wrong treatment or to the loader's failure cover.
#include <gtest/gtest.h>

#include "shell/ModuleKeys.hpp"
#include "support/BuiltTreatments.hpp"

namespace {

TEST(ModuleKeys, EveryTreatmentOfTheTreeOpensUnderTheKeyItsFolderDeclares) {
  for (const auto& treatment : support::BUILT_TREATMENTS) {
    const auto row = findModuleKey(treatment.key);
    ASSERT_TRUE(row) << treatment.key << " (" << treatment.folder << ") is no key of the shell";
    EXPECT_EQ(row->className, treatment.className) << treatment.key;
    EXPECT_EQ(row->gameState, "treatment") << treatment.key;
  }
}

}  // namespace
