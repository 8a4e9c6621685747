// When the patient's pose may change: a step playing inside the pose (the fake dog's meal) is
// never cut short by a pose asked for meanwhile, and what the steps did to the targets inside
// the poses survives every change of pose.

#include <gtest/gtest.h>

#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {
namespace {

class PosesTest : public TreatmentTest {
 protected:
  void SetUp() override {
    TreatmentTest::SetUp();
    showTreatment();
  }
  std::string pose() { return step()->patientPose(); }
  std::shared_ptr<rt::DisplayObject> sore() { return step()->child("dog.indog.sore"); }
  void eatToTheEnd() {
    for (int i = 0; i < 2 * Step_FKT::MEAL_FRAMES && step()->poseHeld(); ++i) driver.wait(1);
  }
};

TEST_F(PosesTest, AStepInsideThePoseEndsWhateverPoseIsAskedForMeanwhileAndTheLastAskedShows) {
  auto s = step();
  s->patientTo("eat");
  driver.wait(2);
  s->patientTo("happy");  // a laugh
  s->patientTo("tired");  // then another pose
  driver.wait(1);
  EXPECT_EQ(pose(), "eat") << "the meal's pose stays while it plays";
  eatToTheEnd();
  EXPECT_EQ(s->meals, 1) << "the meal played to its end";
  EXPECT_FALSE(s->poseHeld());
  EXPECT_EQ(pose(), "tired") << "the last pose asked for shows as the meal ends";
  s->patientTo("happy");
  EXPECT_EQ(pose(), "happy") << "poses change at once again";
}

TEST_F(PosesTest, AStepAskedForBehindAnotherPlaysInItsTurnBeforeAnyLaterPose) {
  auto s = step();
  s->holdPose();  // a step playing inside the pose as it stands
  s->patientTo("eat");
  s->patientTo("happy");
  EXPECT_EQ(pose(), "sad");
  s->releasePose();
  EXPECT_EQ(pose(), "eat") << "the waiting step plays";
  EXPECT_TRUE(s->poseHeld());
  eatToTheEnd();
  EXPECT_EQ(s->meals, 1);
  EXPECT_EQ(pose(), "happy") << "the later pose after it";
  s->patientTo("no such pose");
  EXPECT_FALSE(s->poseHeld()) << "a pose the patient lacks holds nothing";
}

TEST_F(PosesTest, TheLastStarsPoseWaitsForAStepInsideThePose) {
  auto s = step();
  s->settings.lastStarPose = "happy";
  s->patientTo("eat");
  s->atLastStar();
  EXPECT_EQ(pose(), "eat");
  eatToTheEnd();
  EXPECT_EQ(s->meals, 1);
  EXPECT_EQ(pose(), "happy");
}

// The sad dog's reaction is to tire; scissors cutting inside its pose keep it sad till their end.
TEST_F(PosesTest, TheReactionWaitsForAStepInsideThePose) {
  auto s = step();
  ASSERT_EQ(pose(), "sad");
  s->holdPose();
  s->responseTime = s->settings.reactionPeriod;
  driver.wait(3);
  EXPECT_EQ(pose(), "sad") << "no reaction while a step plays in the pose";
  s->releasePose();
  s->responseTime = s->settings.reactionPeriod;
  driver.wait(1);
  EXPECT_EQ(pose(), "tired") << "the reaction comes again";
}

TEST_F(PosesTest, ATargetInsideThePosesShowsAsTreatedSoFarAfterEveryChangeOfPose) {
  auto s = step();
  ASSERT_TRUE(sore());
  sore()->alpha = 0.5;
  s->poseProgress.fade("dog.indog.sore", 0.5);
  for (const char* next : {"tired", "happy", "eat", "sad"}) {
    auto before = sore();
    s->patientTo(next);
    s->releasePose();
    ASSERT_NE(sore(), before) << next << ": a fresh pose";
    EXPECT_EQ(sore()->alpha, 0.5) << next;
  }
  s->poseProgress.forget("dog.indog.sore");  // treated to its end: its own look shows it
  s->patientTo("happy");
  EXPECT_EQ(sore()->alpha, 1.0);
}

}  // namespace
}  // namespace treatment_testing
