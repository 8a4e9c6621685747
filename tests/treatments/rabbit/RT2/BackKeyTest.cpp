// The device back key by the scene's state, and the back button.

#include "TeethTest.hpp"

namespace rt2_testing {
namespace {

// One press of the key undoes one layer, chosen by GameState_T: from the menu it opens the exit
// popup, and from the popup, the pad or the close-up it leads back to the menu. The close-up
// reports "menu" while its panel is still at "zoomEnd"; canBackApp, false while it is open, is
// checked for true only a frame later.
TEST_F(TeethTest, TheBackKeyClosesWhatIsOpenAndOtherwiseAsksToLeave) {
  showTreatment();
  driver.back();
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  EXPECT_TRUE(step()->isWaitP) << "opened by the key, the idle prompt keeps counting";
  driver.back();
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("exitPopup"), 1);
  tapOn("writingPad");
  EXPECT_EQ(step()->GameState_T, "writingPad");
  driver.back();
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("checklistPanel"), 1);
  EXPECT_TRUE(step()->isWaitP);
  ASSERT_NO_FATAL_FAILURE(injection());
  openZoomWith("panel1.magnifier");
  EXPECT_FALSE(SWCClass::canBackApp);
  driver.back();
  EXPECT_EQ(label("zoomPanel"), "zoomEnd");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(step()->currentFrame(), 1);
  driver.wait();
  EXPECT_TRUE(SWCClass::canBackApp);
}

// The press itself moves the state to "pause", where the key neither opens the popup nor ends the
// carrying; only the release brings "menu" back.
TEST_F(TeethTest, TheBackKeyWhileATrayToolIsCarriedDoesNothing) {
  showTreatment();
  ASSERT_NO_FATAL_FAILURE(injection());
  pressOn("panel1.magnifier");
  EXPECT_EQ(step()->GameState_T, "pause");
  driver.back();
  EXPECT_EQ(step()->GameState_T, "pause");
  EXPECT_EQ(frame("exitPopup"), 1);
  releaseAt({640, 450});  // off the rabbit: the magnifier goes back
  EXPECT_EQ(step()->GameState_T, "menu");
}

// Unlike the key, the button clears isWaitP, and No sets it again. The state is still "menu" after
// the last star, so the popup's frame, read just before the key, shows that nothing opened.
TEST_F(TeethTest, TheBackButtonStopsTheIdlePromptAndIsGoneAfterTheLastStar) {
  showTreatment();
  tapOn("btn_Back");
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  EXPECT_FALSE(step()->isWaitP);
  driver.until("step.exitPopup", "label", "end", 10);
  tapOn("exitPopup.btnNo");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_TRUE(step()->isWaitP);
  ASSERT_NO_FATAL_FAILURE(cureAll());
  EXPECT_FALSE(step()->child("btn_Back")->visible);
  const int exitFrame = frame("exitPopup");
  driver.back();
  EXPECT_EQ(frame("exitPopup"), exitFrame) << "after the eighth star the key does nothing";
  EXPECT_EQ(step()->GameState_T, "menu");
}

}  // namespace
}  // namespace rt2_testing
