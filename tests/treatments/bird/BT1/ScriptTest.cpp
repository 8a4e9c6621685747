// This treatment's headless scripts played in process, untimed and against the clock.

#include "BT1Test.hpp"
#include "support/treatment_script_test.hpp"

namespace bt1_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(BT1Test);

}  // namespace
}  // namespace bt1_testing
