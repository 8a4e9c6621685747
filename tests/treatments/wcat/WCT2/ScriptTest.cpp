// This treatment's headless scripts played in process, untimed and against the clock.

#include "PawsTest.hpp"
#include "support/treatment_script_test.hpp"

namespace wct2_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(PawsTest);

}  // namespace
}  // namespace wct2_testing
