// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the dog's differ in (the music toy plays
// through the end delay of 100 ticks), the hearts of the clock report by the bar's frame at the
// end, and Yes between the eighth star and the toy.

#include "DT2Test.hpp"
#include "support/treatment_play_through_test.hpp"

namespace dt2_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(DT2Test);

DT2TestPlayThrough::Table DT2TestPlayThrough::table() {
  return {
      .firstStep = [](auto& t) { t.tweezers(); },
      .heldAsTimeRunsOut =
          [](auto& t) {
            t.pressOn("panel1.magnifier");
            ASSERT_TRUE(t.step()->holding("Dmagnifier"));
          },
      .plainReport = {{"StampSound_DT2", 1},
                      {"IngameSound1_DT2", 2}},  // the music again under the report
      .afresh = {{"panel2.needleremoverChk", "blank"},
                 {"panel1.magnifierChk", "uncheck"},
                 {"dog", "normalback"}},
      .atStart = [](auto& t) { EXPECT_EQ(t.label("dog"), "normalback"); },
      .beforeTheLast =
          [](auto& t) {
            EXPECT_EQ(t.step()->toolCount, 8);
            EXPECT_FALSE(t.step()->endGame) << "the music toy is still to come";
            EXPECT_FALSE(t.step()->child("btn_Back")->visible)
                << "the eighth star hides the back button";
          },
      .afterTheLast =
          [](auto& t) {
            EXPECT_EQ(t.label("dog"), "FD_guitar");
            EXPECT_EQ(t.plays("Guitar_DT2"), 1);
            t.driver.wait(98);
            EXPECT_EQ(t.frame("completePopup"), 1) << "the end delay is 100 ticks";
          },
      .atPlainReport =
          [](auto& t) { EXPECT_EQ(t.stops("Guitar_DT2"), 1) << "the report stops the toy's tune"; },
      .afterReplay = [](auto& t) { EXPECT_EQ(t.step()->foodName, "null"); },
      .atTimeUp =
          [](auto& t) {
            EXPECT_TRUE(t.clip("panel1.magnifier")->visible) << "the magnifier went back";
          },
  };
}

// The hearts left on the bar when the toy is given: before frame 50 three, before 75 two,
// before 100 one; each with its voice.
TEST_F(DT2Test, TheClockReportsHeartsByTheBarFrameOfTheEnd) {
  struct Row {
    int barFrame;
    int hearts;
    const char* voice;
  };
  const Row rows[] = {
      {1, 3, "GoodJob_DT2"}, {60, 2, "GreatEffort_DT2"}, {85, 1, "TryOnceAgain_DT2"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.barFrame);
    showTreatment(true);
    cureAllButTheLast();
    while (frame("gameBar") < r.barFrame) driver.wait(1);
    cureTheLast();
    waitUntil("clockcompletePopup", "end", 140);
    EXPECT_EQ(SWCClass::clockheartCollected, r.hearts);
    EXPECT_EQ(plays(r.voice), 1);
    EXPECT_TRUE(clip("clockcompletePopup.lHeart1")->visible);
    EXPECT_EQ(clip("clockcompletePopup.lHeart3")->visible, r.hearts == 3);
    tapOn("clockcompletePopup.btnNext");
    backToTheHub();
    EXPECT_TRUE(SWCClass::doghappy);
    SWCClass::doghappy = false;
    recorder().clear();
  }
}

// Between the eighth star and the toy the treatment is not over: Yes on the exit popup (the back
// key opens it there) leaves the dog uncured.
TEST_F(DT2Test, YesBetweenTheEighthStarAndTheToyLeavesTheDogUncured) {
  showTreatment();
  cureAllButTheLast();
  ASSERT_EQ(step()->toolCount, 8);
  driver.back();
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::doghappy);
}

}  // namespace
}  // namespace dt2_testing
