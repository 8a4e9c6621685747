// This treatment's headless scripts played in process, untimed and against the clock.

#include "FT1Test.hpp"
#include "support/treatment_script_test.hpp"

namespace ft1_testing {
namespace {

CLINIC_TREATMENT_SCRIPT_TEST(FT1Test);

}  // namespace
}  // namespace ft1_testing
