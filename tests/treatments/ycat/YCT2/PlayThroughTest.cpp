// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured, and against the clock to the clock report with its hearts.

#include "ColdTest.hpp"

namespace yct2_testing {
namespace {

TEST_F(ColdTest, CuredUntimedReportsPlainAndGoesBackToTheHubCured) {
  showTreatment();
  EXPECT_EQ(label("cat"), "sneeze1") << "the curtain opens on the opening sneeze";
  cureAll();
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_TRUE(step()->endGame);
  driver.until("step.completePopup", "label", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup"), 1);
  EXPECT_EQ(plays("LevelUp_YCT2"), 1);
  tapOn("completePopup.btnNext");
  for (int i = 0; i < 60 && shown() != "GamePlay"; ++i) driver.wait();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::ycathappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(ColdTest, CuredAgainstTheClockReportsThreeHearts) {
  showTreatment(true);
  EXPECT_TRUE(clip("gameBar")->visible);
  cureAll();
  driver.until("step.clockcompletePopup", "label", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  tapOn("clockcompletePopup.btnNext");
  for (int i = 0; i < 60 && shown() != "GamePlay"; ++i) driver.wait();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::ycathappy);
}

// The clock stands still from the last star: the end delay's 30 frames after a star in the
// 49th second do not carry the bar to the lost first heart.
TEST_F(ColdTest, LastStarInTheFortyNinthSecondKeepsThreeHearts) {
  showTreatment(true);
  tissue();
  nasalSpray();
  pills();
  blanket();
  waitWhileBusy();
  thermometer();
  earZoom();
  waitWhileBusy();
  soup();
  // The ear drops last: placed, squeezed twice, the third squeeze in the 49th second.
  dropOn("panel2.eardrop", "hitear");
  for (int i = 0; i < Step_YCT2::DROPS - 1; ++i) {
    driver.until("step.eardrop1", "frame", "1", 20);
    moveTo("eardrop1");
  }
  driver.until("step.eardrop1", "frame", "1", 20);
  ASSERT_EQ(step()->toolCount, 7);
  ASSERT_LT(step()->levelTime, 48) << "the other seven took too long for this test";
  while (step()->levelTime < 48) driver.wait();
  moveTo("eardrop1");
  while (!step()->endGame) driver.wait();
  ASSERT_EQ(step()->levelTime, 48) << "the last star came in the 49th second";
  driver.until("step.clockcompletePopup", "label", "end", 60);
  EXPECT_LT(frame("gameBar"), 50);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
}

}  // namespace
}  // namespace yct2_testing
