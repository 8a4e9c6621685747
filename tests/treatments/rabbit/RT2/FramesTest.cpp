// The frames this treatment's art gives the framework's clips, and the plain report's course as a
// child sees it: the smile and the voice on its sixth frame, Next answering from its seventh.

#include "TeethTest.hpp"
#include "support/treatment_frames.hpp"

namespace rt2_testing {
namespace {

TEST_F(TeethTest, TheFrameworkClipsStandOnThisTreatmentsFrames) {
  showTreatment();
  testing_support::expectTreatmentFrames(*this, {.plainReportEnd = 7, .pen = 14});
}

TEST_F(TeethTest, ThePlainReportSmilesOnItsSixthFrameAndAnswersFromItsSeventh) {
  showTreatment();
  ASSERT_NO_FATAL_FAILURE(cureAll());
  driver.until("step.completePopup", "frame", "5", 60);
  recorder().clear();
  EXPECT_NE(label("completePopup"), "end");
  driver.wait(1);
  ASSERT_EQ(frame("completePopup"), 6);
  EXPECT_EQ(plays("SmileySound_RT2"), 1);
  EXPECT_EQ(plays("TollyGreatJobSound_RT2"), 1);
  EXPECT_NE(label("completePopup"), "end") << "Next does not answer yet";
  driver.wait(1);
  EXPECT_EQ(frame("completePopup"), 7);
  EXPECT_EQ(label("completePopup"), "end");
  ASSERT_NO_FATAL_FAILURE(tapOn("completePopup.btnNext"));
  ASSERT_NO_FATAL_FAILURE(backToTheHub());
  EXPECT_TRUE(petCured());
}

}  // namespace
}  // namespace rt2_testing
