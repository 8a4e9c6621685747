// This treatment's headless scripts played in process, untimed and against the clock.

#include "YCT1Test.hpp"
#include "support/treatment_script_test.hpp"

namespace yct1_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(YCT1Test);

}  // namespace
}  // namespace yct1_testing
