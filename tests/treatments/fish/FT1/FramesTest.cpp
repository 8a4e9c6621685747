// The frames this treatment's art gives the framework's clips and its panels.

#include "FT1Test.hpp"
#include "support/treatment_frames.hpp"

namespace ft1_testing {
namespace {

TEST_F(FT1Test, TheFrameworkClipsStandOnThisTreatmentsFrames) {
  showTreatment();
  testing_support::expectTreatmentFrames(
      *this, {.scene = 1, .pen = 12, .panels = {{"zoomPanel", 3, 6}, {"toyPanel", 4, 6}}});
}

}  // namespace
}  // namespace ft1_testing
