// The parrot's pose while a step plays inside it: the scissors' cut is never cut short by the
// end of a laugh that rebuilds the pose meanwhile; and after every star the resting parrot sings
// again.

#include "PT1Test.hpp"

namespace pt1_testing {
namespace {

class PosesTest : public PT1Test {
 protected:
  void SetUp() override { showTreatment(); }
};

// Everything up to the second eye, then at once the bandage, its colour and the cut, while the
// eye drops' laughs still play.
TEST_F(PosesTest, TheCutEndsWithItsStarWhenTheLaughEndsDuringIt) {
  auto steps = cureSteps();
  steps.resize(steps.size() - 2);
  for (const auto& [tool, play] : steps) {
    play();
    ASSERT_FALSE(HasFatalFailure()) << tool;
  }
  eyeDrops();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(step()->patientPose(), "happy") << "the laughs still play";
  dropOn("panel1.bandage", "parrot.headhit");
  waitUntil("bandagePanel", "end", 10);
  tapOn("bandagePanel.inpanel.bcolorblue");
  waitUntil("bandagePanel", "bandageEnd", 10);
  driver.wait(3);
  ASSERT_EQ(frame("tray"), 2) << "the scissors tray has come";
  ASSERT_EQ(step()->patientPose(), "happy") << "the second laugh is still to end";
  dropOn("tray.intray.scissor", "parrot.headhit");
  for (int t = 0; t < 60 && !step()->isScissorActDone; ++t) driver.wait(1);
  EXPECT_TRUE(step()->isScissorActDone) << "the cut played to its end";
  EXPECT_EQ(label("panel1.bandageChk"), "check");
  EXPECT_FALSE(step()->busy);
  EXPECT_EQ(step()->toolCount, 7) << "every star";
  EXPECT_TRUE(step()->endGame);
}

// Each step holds the parrot's song while it acts; its star lets the resting parrot sing again,
// 100 frames in every 200.
TEST_F(PosesTest, TheRestingParrotSingsAgainAfterEveryStar) {
  auto steps = cureSteps();
  steps.pop_back();  // the last star ends the treatment
  // The heart monitor leaves the parrot shaking: it rests from the shocks on.
  steps.front().play();
  ASSERT_FALSE(HasFatalFailure());
  steps.erase(steps.begin());
  for (const auto& [tool, play] : steps) {
    SCOPED_TRACE(tool);
    const int stars = step()->toolCount;
    play();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(step()->toolCount, stars + 1);
    for (int t = 0; t < 60 && step()->patientPose() != "sad"; ++t) driver.wait(1);
    ASSERT_EQ(step()->patientPose(), "sad") << "the parrot rests";
    bool sang = false;
    for (int t = 0; t < 2 * step()->settings.reactionPeriod + 1 && !sang; ++t) {
      driver.wait(1);
      sang = step()->patientPose() == "sing";
    }
    EXPECT_TRUE(sang) << "the resting parrot sings";
    for (int t = 0; t < 150 && step()->patientPose() != "sad"; ++t) driver.wait(1);
  }
}

}  // namespace
}  // namespace pt1_testing
