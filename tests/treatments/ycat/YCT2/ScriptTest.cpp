// This treatment's headless scripts played in process, untimed and against the clock.

#include "ColdTest.hpp"
#include "support/treatment_script_test.hpp"

namespace yct2_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(ColdTest);

}  // namespace
}  // namespace yct2_testing
