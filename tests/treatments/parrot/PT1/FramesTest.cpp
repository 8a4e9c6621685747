// The frames this treatment's art gives the framework's clips: the reports stand open at 7, the
// exit popup at 6, and the pad's pen writes for 17.

#include "PT1Test.hpp"
#include "support/treatment_frames.hpp"

namespace pt1_testing {
namespace {

TEST_F(PT1Test, TheFrameworkClipsStandOnThisTreatmentsFrames) {
  showTreatment();
  testing_support::expectTreatmentFrames(
      *this, {.plainReportEnd = 7, .clockReportEnd = 7, .exitPopupEnd = 6, .pen = 17});
}

}  // namespace
}  // namespace pt1_testing
