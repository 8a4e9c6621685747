// This treatment's headless scripts played in process, untimed and against the clock.

#include "PT2Test.hpp"
#include "support/treatment_script_test.hpp"

namespace pt2_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(PT2Test);

}  // namespace
}  // namespace pt2_testing
