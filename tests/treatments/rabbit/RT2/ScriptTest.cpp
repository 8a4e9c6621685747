// This treatment's headless scripts played in process, untimed and against the clock.

#include "TeethTest.hpp"
#include "support/treatment_script_test.hpp"

namespace rt2_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(TeethTest);

}  // namespace
}  // namespace rt2_testing
