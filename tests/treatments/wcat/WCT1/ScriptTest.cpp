// This treatment's headless scripts played in process, untimed and against the clock.

#include "BurnsTest.hpp"
#include "support/treatment_script_test.hpp"

namespace wct1_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(BurnsTest);

}  // namespace
}  // namespace wct1_testing
