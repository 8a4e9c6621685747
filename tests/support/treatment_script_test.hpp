#pragma once
// A treatment's headless scripts played in process by the same driver, untimed and against the
// clock, so that a script that no longer matches its treatment fails in the treatment's own
// tests with its line, and the pet it cures comes back to the floor cured and paid:
//
//   CLINIC_TREATMENT_SCRIPT_TEST(TT1Test);

#include <gtest/gtest.h>

#define CLINIC_TREATMENT_SCRIPT_TEST(Fixture)                                              \
  class Fixture##Scripts : public Fixture, public ::testing::WithParamInterface<bool> {};  \
  TEST_P(Fixture##Scripts, PlayToTheReportAndBackToTheFloorCured) {                        \
    playsItsScriptToTheFloorCured(GetParam());                                             \
  }                                                                                        \
  INSTANTIATE_TEST_SUITE_P(UntimedAndAgainstTheClock, Fixture##Scripts, ::testing::Bool(), \
                           [](const auto& info) { return info.param ? "clock" : "plain"; })
