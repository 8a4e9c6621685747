// The ending: the last star, the end delay, both reports with their hearts, and what the
// scene leaves on the shell.

#include <gtest/gtest.h>

#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {
namespace {

TEST_F(TreatmentTest, UntimedPlayEndsWithThePlainReportAndNextSetsTheHappyFlag) {
  showTreatment();
  SWCClass::doghappy = false;
  SWCClass::isLiftReturn = false;
  finishAll();
  auto s = step();
  ASSERT_TRUE(s->endGame);
  EXPECT_EQ(s->toolCount, 4);
  EXPECT_FALSE(s->child("btnBack")->visible) << "the back button hides at the last star";
  EXPECT_EQ(clip("dog")->currentLabel(), "happy");
  driver.until("step.completePopup", "label", "end", 60);
  EXPECT_TRUE(FKT::statics.levelup);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  driver.tap("step.completePopup.btnNext");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_TRUE(SWCClass::doghappy);
  driver.wait(5);
  EXPECT_EQ(shown(), "GamePlay");
}

}  // namespace
}  // namespace treatment_testing
