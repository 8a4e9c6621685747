// The parrot's pose while a step plays inside it: the meal is never cut short by the laugh of
// the last bandage landing in the bin meanwhile.

#include "PT2Test.hpp"

namespace pt2_testing {
namespace {

class PosesTest : public PT2Test {
 protected:
  void SetUp() override { showTreatment(); }
};

// Every step but the food and the bandages; then the bandages on, the food chosen, and the food
// given at once after the last bandage was tapped off, while it flies to the bin.
TEST_F(PosesTest, TheMealEndsWithItsStarWhenTheLastBandageLandsDuringIt) {
  for (const auto& [tool, play] : cureSteps()) {
    if (tool == "food" || tool == "bandages") continue;
    play();
    ASSERT_FALSE(HasFatalFailure()) << tool;
  }
  bandageOn(1, "bcolorblue");
  bandageOn(2, "bcolorred");
  driver.wait(Step_PT2::BANDAGE_GLOW_FRAMES + 1);
  tapBandageOff(1);
  pickFrom("foodPanel", "panel1.food", "FD_cherry");
  waitUntil("foodPanel", "foodEnd", 10);
  tapOn(bandageOn(2));
  ASSERT_TRUE(step()->bin.flying);
  dropOn("panel1.food.cherry1", "bodyhit");
  ASSERT_EQ(step()->patientPose(), "eatcherry");
  // The bin's star clears busy: the meal's own end is its mark.
  for (int t = 0; t < 60 && label("panel1.cherryChk") != "check"; ++t) driver.wait(1);
  EXPECT_EQ(label("panel1.cherryChk"), "check") << "the meal played to its end";
  EXPECT_EQ(label("panel1.bandageChk"), "check");
  EXPECT_FALSE(step()->busy);
  EXPECT_EQ(step()->toolCount, 8) << "every star";
  EXPECT_TRUE(step()->endGame);
}

}  // namespace
}  // namespace pt2_testing
