// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured, against the clock to the clock report with its hearts and Replay, against the clock
// with the time running out, and Yes on the exit popup.

#include "FT1Test.hpp"

namespace ft1_testing {
namespace {

TEST_F(FT1Test, CuredUntimedReportsPlainAndGoesBackToTheHubCured) {
  showTreatment();
  EXPECT_FALSE(clip("gameBar")->visible);
  EXPECT_EQ(step()->patientPose(), "sleep");
  cureAll();
  EXPECT_EQ(step()->toolCount, 6);
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(step()->child("btn_Back")->visible) << "the sixth star hides the back button";
  waitUntil("completePopup", "end", 30);
  EXPECT_EQ(plays("PopUp_FT1"), 1) << "the end sounds the popup";
  EXPECT_EQ(plays("LevelUp_FT1"), 0);
  EXPECT_EQ(plays("StampSound_FT1"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::fishhappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

}  // namespace
}  // namespace ft1_testing
