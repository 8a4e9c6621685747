#pragma once
// A parameterised suite over every built treatment (support::BUILT_TREATMENTS), each case named
// by its treatment's document class ("YCT1").

#include <gtest/gtest.h>

#include <string>

#include "support/BuiltTreatments.hpp"

namespace support {
inline std::string treatmentCaseName(const testing::TestParamInfo<BuiltTreatment>& info) {
  return std::string(info.param.className);
}
}  // namespace support

#define INSTANTIATE_FOR_EVERY_TREATMENT(prefix, suite)                                  \
  INSTANTIATE_TEST_SUITE_P(prefix, suite, testing::ValuesIn(support::BUILT_TREATMENTS), \
                           support::treatmentCaseName)
