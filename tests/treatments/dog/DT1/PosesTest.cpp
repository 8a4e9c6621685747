// The dog's pose while a step plays inside it: the meal is never cut short by the laugh of a
// bandage landing in the bin meanwhile, however the bandage came off.

#include "DT1Test.hpp"

namespace dt1_testing {
namespace {

class PosesTest : public DT1Test {
 protected:
  void SetUp() override { showTreatment(); }
  // Every step before the bandages, the bandages put on and all lit for their removal.
  void upToTheBandagesOff() {
    for (const auto& [tool, play] : cureSteps()) {
      if (tool == "bandages") break;
      play();
      ASSERT_FALSE(HasFatalFailure()) << tool;
    }
    putOnBandages();
    waitUntil("dog", "sad", 30);
    ASSERT_TRUE(step()->isBandage);
    driver.wait(Step_DT1::BANDAGE_GLOW_FRAMES * Step_DT1::CUTS + 1);
  }
  void untilLanded() {
    for (int t = 0; t < 30 && step()->bin.flying; ++t) driver.wait(1);
  }
  // Three bandages in the bin and the food cooked: the fourth bandage and the meal are left.
  void upToTheLastBandageAndTheMeal() {
    upToTheBandagesOff();
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 1; i < Step_DT1::CUTS; ++i) {
      tapOn("bandage" + n(i));
      untilLanded();
    }
    openCookingGame();
    cook();
  }
  void untilEaten() {
    for (int t = 0; t < 60 && !step()->isFoodActDone; ++t) driver.wait(1);
  }
};

// Three bandages off, the food cooked and given, and the fourth tapped while the dog eats.
TEST_F(PosesTest, TheMealEndsWithItsStarWhenTheLastBandageIsTappedOffDuringIt) {
  upToTheLastBandageAndTheMeal();
  ASSERT_FALSE(HasFatalFailure());
  dropOn("panel2.chicken", "bodyhit");
  ASSERT_EQ(label("dog"), "eat");
  driver.wait(2);
  tapOn("bandage" + n(Step_DT1::CUTS));
  untilLanded();
  untilEaten();
  EXPECT_TRUE(step()->isFoodActDone) << "the meal played to its end";
  EXPECT_EQ(label("panel2.chickenChk"), "check");
  EXPECT_FALSE(step()->busy);
  // Where the tap was refused while the dog ate, the bandage comes off now.
  if (label("bandage" + n(Step_DT1::CUTS)) != "blank") {
    tapOn("bandage" + n(Step_DT1::CUTS));
    untilLanded();
  }
  EXPECT_EQ(label("panel1.bandageChk"), "check");
  EXPECT_EQ(step()->toolCount, 8) << "every star";
  EXPECT_TRUE(step()->endGame);
}

// The fourth bandage tapped off, and the food given at once while the bandage flies: its
// landing, and the laugh it asks for, come while the dog eats.
TEST_F(PosesTest, TheMealEndsWithItsStarWhenTheLastBandageLandsDuringIt) {
  upToTheLastBandageAndTheMeal();
  ASSERT_FALSE(HasFatalFailure());
  tapOn("bandage" + n(Step_DT1::CUTS));
  ASSERT_TRUE(step()->bin.flying);
  dropOn("panel2.chicken", "bodyhit");
  ASSERT_EQ(label("dog"), "eat");
  untilLanded();
  EXPECT_EQ(label("panel1.bandageChk"), "check") << "landed while the dog ate";
  untilEaten();
  EXPECT_TRUE(step()->isFoodActDone) << "the meal played to its end";
  EXPECT_EQ(label("panel2.chickenChk"), "check");
  EXPECT_FALSE(step()->busy);
  EXPECT_EQ(step()->toolCount, 8) << "every star";
  EXPECT_TRUE(step()->endGame);
}

}  // namespace
}  // namespace dt1_testing
