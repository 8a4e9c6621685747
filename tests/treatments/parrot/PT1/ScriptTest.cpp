// This treatment's headless scripts played in process, untimed and against the clock.

#include "PT1Test.hpp"
#include "support/treatment_script_test.hpp"

namespace pt1_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(PT1Test);

}  // namespace
}  // namespace pt1_testing
