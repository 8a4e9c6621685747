// The shower over the foams, the water sucker and the polisher.

#include "TeethTest.hpp"

namespace rt2_testing {
namespace {

class LastToolsTest : public TeethTest {
 protected:
  void SetUp() override {
    showTreatment();
    ASSERT_NO_FATAL_FAILURE(firstFour());
    ASSERT_NO_FATAL_FAILURE(mixPaste());
    ASSERT_NO_FATAL_FAILURE(brushing());
  }
  std::string inf(int foam) { return "rabbit.inrabbit.mouth.fm" + std::to_string(foam) + ".inf"; }
};

TEST_F(LastToolsTest, ThreeMovesWashAFoamAndTheWaterComesWithTheFirst) {
  pressOn("panel2.shower");
  EXPECT_EQ(plays("ShowerSound_RT2"), 1);
  const auto first = onMouth(layout_rt2::kAreas[0]);
  moveAt(first, Step_RT2::SHOWER_RUBS - 1);
  EXPECT_EQ(frame(inf(1)), 1);
  EXPECT_EQ(frame("rabbit.inrabbit.mouth.water"), 1);
  moveAt(first);
  EXPECT_EQ(frame(inf(1)), 2) << "washed off";
  EXPECT_EQ(step()->showerCount, 1);
  EXPECT_NE(frame("rabbit.inrabbit.mouth.water"), 1) << "the water comes";
  EXPECT_FALSE(clip("rabbit.inrabbit.mouth.dust1")->visible);
  moveAt(first, Step_RT2::SHOWER_RUBS);
  EXPECT_EQ(step()->showerCount, 1) << "a washed foam takes no more";
  releaseAt({400, 420});
  EXPECT_EQ(stops("ShowerSound_RT2"), 1);
  EXPECT_EQ(label("panel2.showerChk"), "blank");
}

TEST_F(LastToolsTest, ShowerWaterAndPolishEndTheTreatmentWithOnePolishStar) {
  ASSERT_NO_FATAL_FAILURE(showerStep());
  EXPECT_EQ(frame("rabbit.inrabbit.mouth.teeth"), 2) << "clean teeth";
  EXPECT_EQ(label("panel2.waterremoverChk"), "blank");
  // The water sucker is judged by the finger at the release: next to the mouth it comes back.
  pressOn("panel2.waterremover");
  moveAt({400, 360});
  releaseAt({400, 360});
  EXPECT_EQ(label("panel2.waterremoverChk"), "blank");
  EXPECT_FALSE(step()->busy);
  ASSERT_NO_FATAL_FAILURE(water());
  EXPECT_EQ(label("rabbit.inrabbit.mouth.water"), "gone");
  EXPECT_EQ(label("panel1.polisherChk"), "blank");
  EXPECT_EQ(step()->toolCount, 7);
  // The polish areas count at their first touch, in any order.
  pressOn("panel1.polisher");
  for (int i : {5, 2, 0, 4}) moveAt(onMouth(layout_rt2::kAreas[std::size_t(i)]));
  EXPECT_EQ(step()->p[2], true);
  EXPECT_EQ(clip("rabbit.inrabbit.mouth.teeth.stain2")->alpha, 1) << "under the fourth area";
  moveAt(onMouth(layout_rt2::kAreas[3]));
  EXPECT_EQ(clip("rabbit.inrabbit.mouth.teeth.stain2")->alpha, 0);
  moveAt(onMouth(layout_rt2::kAreas[1]));
  EXPECT_TRUE(step()->isPolisherActDone);
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_TRUE(step()->endGame);
  EXPECT_EQ(frame("rabbit.inrabbit.mouth"), 2) << "the polished teeth";
  EXPECT_EQ(label("rabbit"), "laugh");
  for (int i = 0; i < 6; ++i) moveAt(onMouth(layout_rt2::kAreas[std::size_t(i)]));
  EXPECT_EQ(step()->toolCount, 8) << "the polish star comes once";
}

// A pose change brings a new mouth: what the tools did stays on it.
TEST_F(LastToolsTest, WashedFoamsAndTheWaterStayThroughAPoseChange) {
  pressOn("panel2.shower");
  moveAt(onMouth(layout_rt2::kAreas[0]), Step_RT2::SHOWER_RUBS);
  releaseAt({400, 420});
  step()->patientTo("laugh");
  EXPECT_EQ(frame("rabbit.inrabbit.mouth.fm2"), 3) << "still foamed";
  EXPECT_EQ(frame(inf(1)), 2) << "still washed";
  EXPECT_EQ(label("rabbit.inrabbit.mouth.water"), "full");
  pressOn("panel2.shower");
  for (int i = 1; i < 6; ++i)
    moveAt(onMouth(layout_rt2::kAreas[std::size_t(i)]), Step_RT2::SHOWER_RUBS);
  releaseAt({400, 420});
  dropOn("panel2.waterremover", "rabbit.inrabbit.mouth");
  ASSERT_TRUE(step()->busy);
  // Another pose: the mouth with the pipe is gone.
  step()->patientTo(label("rabbit") == "shaking" ? "normal" : "shaking");
  driver.until("step.panel2.waterremoverChk", "label", "check", 60);
  EXPECT_FALSE(step()->busy);
}

}  // namespace
}  // namespace rt2_testing
