// This treatment's headless scripts played in process, untimed and against the clock.

#include "RabbitTest.hpp"
#include "support/treatment_script_test.hpp"

namespace rt1_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(RabbitTest);

}  // namespace
}  // namespace rt1_testing
