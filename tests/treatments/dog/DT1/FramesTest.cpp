// The frames this treatment's art gives the framework's clips: the pad's pen writes for 16.

#include "DT1Test.hpp"
#include "support/treatment_frames.hpp"

namespace dt1_testing {
namespace {

TEST_F(DT1Test, TheFrameworkClipsStandOnThisTreatmentsFrames) {
  showTreatment();
  testing_support::expectTreatmentFrames(*this, {.pen = 16});
}

}  // namespace
}  // namespace dt1_testing
