// The document class: the module contract, the curtain's frames, pause and Replay.

#include <gtest/gtest.h>

#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {
namespace {

TEST_F(TreatmentTest, MainStartsTheSceneBeneathEverythingWithItsCurtainOpening) {
  SWCClass::isClockMode = false;
  SWCClass::GameState = "gamePlay";
  shell->loadRequiredGame("dogtreatment1");
  ASSERT_EQ(shown(), "DT1");
  auto m = module();
  ASSERT_TRUE(m->step);
  EXPECT_EQ(m->getChildIndex(m->step.get()), 0);
  EXPECT_FALSE(FKT::statics.Paused);
  EXPECT_FALSE(FKT::statics.levelup);
  EXPECT_EQ(clip("curtain")->currentLabel(), "curtainopen");
  EXPECT_TRUE(recorder().isPlaying("InGame_FKT"));
  driver.until("step.curtain", "frame", "8", 20);
  EXPECT_EQ(clip("dog")->currentLabel(), "sad")
      << "the curtain's opening frame calls afterCurtainOpen";
  EXPECT_EQ(plays("Popup_FKT"), 1);
}

}  // namespace
}  // namespace treatment_testing
