// The turtle's pose while a step plays inside it: the capsule is never cut short by the star of
// the last bandage landing in the bin meanwhile.

#include "TT2Test.hpp"

namespace tt2_testing {
namespace {

class PosesTest : public TT2Test {
 protected:
  void SetUp() override { showTreatment(); }
};

// The bandages on and all but the last in the bin; the last tapped off and the capsule fed at
// once, while the bandage flies.
TEST_F(PosesTest, TheCapsuleIsEatenToTheEndWhenTheBinsStarComesDuringIt) {
  auto steps = cureSteps();
  steps.resize(steps.size() - 2);
  for (const auto& [tool, play] : steps) {
    play();
    ASSERT_FALSE(HasFatalFailure()) << tool;
  }
  const char* colors[] = {"bcolorred", "bcolorblue", "bcolorgreen"};
  for (int i = 1; i <= Step_TT2::CUTS; ++i) putOnBandage(i, colors[i - 1]);
  driver.wait(Step_TT2::CUTS + 1);
  for (int i = 1; i <= Step_TT2::CUTS; ++i) {
    tapOn("hitbandage" + std::to_string(i));
    if (i == Step_TT2::CUTS) break;
    for (int t = 0; t < 30 && step()->bin.flying; ++t) driver.wait(1);
  }
  ASSERT_TRUE(step()->bin.flying);
  dropOn("panel2.capsule", "hitmouth");
  ASSERT_EQ(step()->patientPose(), "eatcapsule");
  // The bin's star clears busy: the meal's own end is its mark.
  for (int t = 0; t < 60 && label("panel2.capsuleChk") != "check"; ++t) driver.wait(1);
  EXPECT_EQ(label("panel2.capsuleChk"), "check") << "the meal ended";
  EXPECT_FALSE(step()->busy);
  EXPECT_EQ(label("panel2.bandageChk"), "check");
  EXPECT_TRUE(step()->iconOf("capsule")->visible) << "the capsule is back";
  EXPECT_EQ(step()->toolCount, 8) << "every star";
  EXPECT_TRUE(step()->endGame);
}

}  // namespace
}  // namespace tt2_testing
