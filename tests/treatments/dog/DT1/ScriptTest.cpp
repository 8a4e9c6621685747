// This treatment's headless scripts played in process, untimed and against the clock.

#include "DT1Test.hpp"
#include "support/treatment_script_test.hpp"

namespace dt1_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(DT1Test);

}  // namespace
}  // namespace dt1_testing
