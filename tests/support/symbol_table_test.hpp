#pragma once
// One line per module: every class its registration function names is made on a fresh test
// stage, shown, ticked and taken off again without a runtime error.
//
//   CLINIC_SYMBOL_TABLE_TEST(ClinovaIAP, registerClinovaIAPSymbols);
//
// A symbol that throws while it is made, while its frames run or while it is removed, or that
// reaches for something that is not there (an unknown label, a missing child), fails its row.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rt/class_registry.hpp"

namespace testing_support {

// The names a registration function registers, sorted.
std::vector<std::string> symbolNames(const std::function<void(rt::ClassRegistry&)>& registration);

// Makes the class by name from the registration, on a stage of its own, ticks it and removes
// it; fails the test with the stage's errors.
void constructAndTick(const std::function<void(rt::ClassRegistry&)>& registration,
                      const std::string& name, int ticks = 30);

// A test case name may only hold letters, digits and underscores.
std::string symbolCaseName(const testing::TestParamInfo<std::string>& info);

}  // namespace testing_support

#define CLINIC_SYMBOL_TABLE_TEST(Module, registration)                                        \
  class Module##SymbolTable : public ::testing::TestWithParam<std::string> {};                \
  TEST_P(Module##SymbolTable, IsMadeTickedAndRemovedWithoutAnError) {                         \
    ::testing_support::constructAndTick(registration, GetParam());                            \
  }                                                                                           \
  INSTANTIATE_TEST_SUITE_P(Every, Module##SymbolTable,                                        \
                           ::testing::ValuesIn(::testing_support::symbolNames(registration)), \
                           ::testing_support::symbolCaseName)
