// The frames this treatment's art gives the framework's clips and its panels.

#include "BT1Test.hpp"
#include "support/treatment_frames.hpp"

namespace bt1_testing {
namespace {

TEST_F(BT1Test, TheFrameworkClipsStandOnThisTreatmentsFrames) {
  showTreatment();
  testing_support::expectTreatmentFrames(*this, {.pen = 15, .panels = {{"zoomPanel", 3, 8}}});
}

}  // namespace
}  // namespace bt1_testing
