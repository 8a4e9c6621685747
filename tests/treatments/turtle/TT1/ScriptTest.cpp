// This treatment's headless scripts played in process, untimed and against the clock.

#include "TT1Test.hpp"
#include "support/treatment_script_test.hpp"

namespace tt1_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(TT1Test);

}  // namespace
}  // namespace tt1_testing
