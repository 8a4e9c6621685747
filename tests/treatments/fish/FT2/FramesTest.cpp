// The frames this treatment's art gives the framework's clips and its panels.

#include "FT2Test.hpp"
#include "support/treatment_frames.hpp"

namespace ft2_testing {
namespace {

TEST_F(FT2Test, TheFrameworkClipsStandOnThisTreatmentsFrames) {
  showTreatment();
  testing_support::expectTreatmentFrames(
      *this,
      {.pen = 15,
       .panels = {
           {"zoomPanel", 3, 7}, {"bonePanel", 3, 7}, {"bandagePanel", 4, 6}, {"toyPanel", 4, 6}}});
}

}  // namespace
}  // namespace ft2_testing
