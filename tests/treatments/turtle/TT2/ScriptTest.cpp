// This treatment's headless scripts played in process, untimed and against the clock.

#include "TT2Test.hpp"
#include "support/treatment_script_test.hpp"

namespace tt2_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(TT2Test);

}  // namespace
}  // namespace tt2_testing
