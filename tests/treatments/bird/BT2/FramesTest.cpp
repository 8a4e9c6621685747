// The frames this treatment's art gives the framework's clips and its panels.

#include "BT2Test.hpp"
#include "support/treatment_frames.hpp"

namespace bt2_testing {
namespace {

TEST_F(BT2Test, TheFrameworkClipsStandOnThisTreatmentsFrames) {
  showTreatment();
  testing_support::expectTreatmentFrames(
      *this,
      {.pen = 15,
       .panels = {
           {"zoomPanel", 2, 6}, {"bonePanel", 2, 6}, {"bandagePanel", 4, 6}, {"foodPanel", 4, 6}}});
}

}  // namespace
}  // namespace bt2_testing
