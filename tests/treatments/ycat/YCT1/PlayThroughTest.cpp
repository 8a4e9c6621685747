// The whole treatment played through, untimed and against the clock, and what each way out
// leaves on the shell for the hub.

#include <gtest/gtest.h>

#include "treatments/ycat/YCT1/YCT1Test.hpp"

namespace yct1_testing {
namespace {

TEST_F(YCT1Test, UntimedCureEndsInThePlainReportAndNextReturnsHappyByTheLift) {
  showTreatment();
  cureAll();
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_TRUE(step()->endGame);
  EXPECT_EQ(label("cat"), "happy");
  waitUntil("completePopup", "end", 60);
  EXPECT_TRUE(YCT1::statics.levelup);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  EXPECT_FALSE(clip("gameBar")->visible);
  EXPECT_EQ(plays(kLevelUp), 1);

  tapOn("completePopup.btnNext");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_TRUE(SWCClass::ycathappy);
  driver.wait(5);
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_EQ(HubStandIn::visits, 1);
}

TEST_F(YCT1Test, CureAgainstTheClockInTimeEarnsThreeHearts) {
  showTreatment(true);
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  EXPECT_TRUE(clip("clockcompletePopup.lHeart3")->visible);
  EXPECT_EQ(clip("clockcompletePopup.levelTxt")->currentFrame(), 1);
  tapOn("clockcompletePopup.btnNext");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_TRUE(SWCClass::ycathappy);
}

TEST_F(YCT1Test, TimeUpEndsWithTheNotCompleteReportAndNoHappyFlag) {
  SWCClass::clockheartCollected = 0;
  showTreatment(true);
  xray();
  // The bar steps every 41 frames; its hundredth frame is time up, 4059 frames in.
  waitUntil("clockcompletePopup", "end", 4100);
  EXPECT_EQ(clip("gameBar")->currentLabel(), "end");
  EXPECT_EQ(clip("clockcompletePopup.levelTxt")->currentFrame(), 2);
  EXPECT_EQ(SWCClass::clockheartCollected, 0) << "no heart is written when time is up";
  EXPECT_EQ(step()->levelTime, 162);
  tapOn("clockcompletePopup.btnNext");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::ycathappy);
}

TEST_F(YCT1Test, YesOnTheExitPopupReturnsByTheLiftWithoutAHappyFlag) {
  showTreatment(true);
  tapOn("btnBack");
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::ycathappy);
  EXPECT_EQ(SWCClass::clockheartCollected, 0);
  driver.wait(5);
  EXPECT_EQ(shown(), "GamePlay");
}

}  // namespace
}  // namespace yct1_testing
