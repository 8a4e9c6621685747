// This treatment's headless scripts played in process, untimed and against the clock.

#include "DT2Test.hpp"
#include "support/treatment_script_test.hpp"

namespace dt2_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(DT2Test);

}  // namespace
}  // namespace dt2_testing
