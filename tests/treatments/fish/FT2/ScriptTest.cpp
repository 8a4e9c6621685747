// This treatment's headless scripts played in process, untimed and against the clock.

#include "FT2Test.hpp"
#include "support/treatment_script_test.hpp"

namespace ft2_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(FT2Test);

}  // namespace
}  // namespace ft2_testing
