// This treatment's headless scripts played in process, untimed and against the clock.

#include "BT2Test.hpp"
#include "support/treatment_script_test.hpp"

namespace bt2_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(BT2Test);

}  // namespace
}  // namespace bt2_testing
