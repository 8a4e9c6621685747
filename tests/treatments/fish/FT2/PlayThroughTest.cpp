// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the goldfish's differ in.

#include "FT2Test.hpp"
#include "support/treatment_play_through_test.hpp"

namespace ft2_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(FT2Test);

// The end delay lets the bar run on: the hearts are counted at the clock report's frame 5.
FT2TestPlayThrough::Table FT2TestPlayThrough::table() {
  return {
      .firstStep = [](auto& t) { t.cotton(); },
      // The last portion is being eaten when the back key opens the exit popup.
      .lastStepBegun =
          [](auto& t) {
            t.driver.back();  // the chosen toy left the state at "toyPanel": back to free play
            ASSERT_EQ(t.step()->GameState_T, "menu");
            t.feedAt("hitleft");
            t.feedAt("hitcenter");
            t.dropOn("panel2.food", "hitright");
            t.moveTo("tank.food3");
            ASSERT_TRUE(t.step()->busy) << "the fish eats the last portion";
          },
      .plainReport = {{"StampSound_FT2", 1}},
      .afresh = {{"panel1.xraymachineChk", "blank"},
                 {"panel1.toyChk", "uncheck"},
                 {"panel2.foodChk", "uncheck"}},
      .afterTheLast =
          [](auto& t) {
            EXPECT_EQ(t.plays("LevelUp_FT2"), 0) << "the end comes 20 frames after the sixth star";
            t.driver.wait(20);
            EXPECT_EQ(t.plays("LevelUp_FT2"), 1);
            EXPECT_EQ(SWCClass::clockheartCollected, 1) << "written as the report opens";
          },
  };
}

}  // namespace
}  // namespace ft2_testing
