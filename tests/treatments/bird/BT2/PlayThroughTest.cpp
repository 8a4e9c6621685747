// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the budgie's differ in, and the time running
// out with a tool on the finger.

#include "BT2Test.hpp"
#include "support/treatment_play_through_test.hpp"

namespace bt2_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(BT2Test);

BT2TestPlayThrough::Table BT2TestPlayThrough::table() {
  return {
      .firstStep = [](auto& t) { t.scanner(); },
      // The meal's star comes while the exit popup is open over the eating budgie.
      .lastStepBegun =
          [](auto& t) {
            t.pickFrom("foodPanel", "panel1.food", "FD_apple");
            t.driver.wait(4);
            t.dropOn("panel1.food", "bird.hit");
            ASSERT_EQ(t.step()->patientPose(), "eat");
          },
      .afresh = {{"panel1.scannerChk", "blank"}, {"panel1.biscuitChk", "uncheck"}},
      .afterReplay =
          [](auto& t) {
            EXPECT_EQ(t.frame("panel1.food"), 1) << "each play chooses its food again";
            EXPECT_EQ(t.step()->sadSound,
                      (std::vector<std::string>{"tollys1", "tollys2", "tollys3"}));
          },
  };
}

// At bar frame 100 (99 clock seconds) the bar ends a treatment still running: no heart, the
// not-completed text, and Next returns without the cured flag. A tool on the finger then is let
// go in that same tick, so that the report's buttons answer at once.
TEST_F(BT2Test, TimeRunningOutLetsTheHeldToolGoAndEndsWithoutHeartOrCuredFlag) {
  showTreatment(true);
  scanner();
  pressOn("panel2.brush");
  ASSERT_TRUE(step()->holding("Dbrush"));
  for (int i = 0; i < 300 && clip("gameBar")->currentFrame() < 99; ++i) driver.wait(25);
  ASSERT_TRUE(step()->holding("Dbrush"));
  for (int i = 0; i < 30 && !step()->levelUp(); ++i) driver.wait(1);
  ASSERT_TRUE(step()->levelUp());
  EXPECT_FALSE(step()->dragObject) << "let go in the tick the time ran out";
  EXPECT_TRUE(clip("panel2.brush")->visible);
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart1")->visible);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_FALSE(SWCClass::birdhappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

}  // namespace
}  // namespace bt2_testing
