// The end of the treatment meeting a step still running: the time running out in the very tick
// a search result ends, and after the report nothing is hung on the finger or opened over it.

#include "BT2Test.hpp"

namespace bt2_testing {
namespace {

// The brain finder's result would open the close-up and hang the laser on the finger in the
// tick the time runs out: the report comes alone and its Next answers.
TEST_F(BT2Test, TimeRunningOutAsTheBrainResultEndsOpensNothingOverTheReport) {
  showTreatment(true);
  scanner();
  settle();
  pressOn("panel1.linker");
  moveAt({380, 250}, Step_BT2::BRAIN_MOVES - 1);
  moveTo("hitbrain");
  ASSERT_TRUE(step()->isBrainScan);
  driver.release(stage->pointer());
  step()->brain.scanCount = Step_BT2::BRAIN_RESULT_FRAMES - 1;
  clip("gameBar")->gotoAndStop(99);
  step()->tempTime1 = step()->settings.clockSecondFrames - 1;
  driver.wait(1);
  ASSERT_TRUE(step()->levelUp());
  EXPECT_EQ(frame("zoomPanel"), 1) << "no close-up over the report";
  EXPECT_FALSE(step()->dragObject);
  waitUntil("clockcompletePopup", "end", 60);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_FALSE(SWCClass::birdhappy);
}

// The x-ray's result in that same tick gives no star behind the report either.
TEST_F(BT2Test, TimeRunningOutAsTheXrayResultEndsGivesNoLateStar) {
  showTreatment(true);
  pressOn("panel2.xraymachine");
  moveAt({380, 250}, Step_BT2::XRAY_MOVES - 1);
  moveTo("hitxraybone");
  ASSERT_TRUE(step()->isScan);
  driver.release(stage->pointer());
  step()->xray.scanCount = Step_BT2::XRAY_RESULT_FRAMES - 1;
  clip("gameBar")->gotoAndStop(99);
  step()->tempTime1 = step()->settings.clockSecondFrames - 1;
  driver.wait(1);
  ASSERT_TRUE(step()->levelUp());
  EXPECT_EQ(step()->toolCount, 0);
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_TRUE(step()->isNotComplete);
}

}  // namespace
}  // namespace bt2_testing
