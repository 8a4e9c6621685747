// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the dog's differ in, and the hearts of the
// clock report by the bar's frame at the last star.

#include "DT1Test.hpp"
#include "support/treatment_play_through_test.hpp"

namespace dt1_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(DT1Test);

DT1TestPlayThrough::Table DT1TestPlayThrough::table() {
  return {
      .firstStep = [](auto& t) { t.magnifier(); },
      // The meal's last bite comes behind the exit popup opened by the back key.
      .lastStepBegun =
          [](auto& t) {
            t.openCookingGame();
            t.cook();
            t.dropOn("panel2.chicken", "bodyhit");
          },
      .plainReport = {{"StampSound_DT1", 1}},
      .afresh = {{"panel2.bugremoverChk", "uncheck"}, {"dog", "sad"}},
  };
}

// The hearts left on the bar when the last star comes: before frame 50 three, before 75 two,
// before 100 one; each with its voice.
TEST_F(DT1Test, TheClockReportsHeartsByTheBarFrameOfTheLastStar) {
  struct Row {
    int barFrame;
    int hearts;
    const char* voice;
  };
  const Row rows[] = {{1, 3, "GoodJob_DT1"}, {60, 2, "Goodtry_DT1"}, {85, 1, "TryOnceAgain_DT1"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.barFrame);
    showTreatment(true);
    cureAllButTheLast();
    while (frame("gameBar") < r.barFrame) driver.wait(1);
    cureTheLast();
    waitUntil("clockcompletePopup", "end", 60);
    EXPECT_EQ(SWCClass::clockheartCollected, r.hearts);
    EXPECT_EQ(plays(r.voice), 1);
    EXPECT_EQ(clip("clockcompletePopup.lHeart1")->visible, true);
    EXPECT_EQ(clip("clockcompletePopup.lHeart3")->visible, r.hearts == 3);
    tapOn("clockcompletePopup.btnNext");
    backToTheHub();
    EXPECT_TRUE(SWCClass::doghappy);
    SWCClass::doghappy = false;
    recorder().clear();
  }
}

}  // namespace
}  // namespace dt1_testing
