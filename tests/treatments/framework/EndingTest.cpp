// The ending: the last star, the end delay, both reports with their hearts, and what the
// scene leaves on the shell.

#include <gtest/gtest.h>

#include "rt/text_field.hpp"
#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {
namespace {

// The untimed path: the fourth star sets endGame and hides the back button, completePopup opens
// after the end delay, and its Next button sets both shell flags and leads back to GamePlay.
TEST_F(TreatmentTest, UntimedPlayEndsWithThePlainReportAndNextSetsTheHappyFlag) {
  showTreatment();
  // These flags are static and outlive a scene, so they are reset here; otherwise a value left by
  // an earlier test could satisfy the checks at the end.
  SWCClass::doghappy = false;
  SWCClass::isLiftReturn = false;
  cureAll();
  auto s = step();
  ASSERT_TRUE(s->endGame);
  EXPECT_EQ(s->toolCount, 4);
  EXPECT_FALSE(s->child("btnBack")->visible) << "the back button hides at the last star";
  EXPECT_EQ(clip("dog")->currentLabel(), "happy");
  driver.until("step.completePopup", "label", "end", 60);
  EXPECT_TRUE(FKT::statics.levelup);
  // Untimed play has no clock hearts to count, yet it still leaves 1 on the shell.
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  driver.tap("step.completePopup.btnNext");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_TRUE(SWCClass::doghappy);
  driver.wait(5);
  EXPECT_EQ(shown(), "GamePlay");
}

}  // namespace
}  // namespace treatment_testing

namespace treatment_testing {
namespace {

// Moves the clock bar on as the clock would, one step at a time (frame actions included).
void barTo(rt::Clip& bar, int frame) {
  while (bar.currentFrame() < frame) bar.nextFrame();
}

// Covers the clock's own step, then the two heart losses. 25 frames make one second, which adds 1
// to levelTime and moves the bar by one frame.
TEST_F(TreatmentTest, TheClockStepsTheBarEachSecondAndLosesHeartsAt50And75) {
  showTreatment(true);
  auto s = step();
  auto bar = clip("gameBar");
  ASSERT_TRUE(bar->visible);
  const int start = s->levelTime;
  driver.wait(25);
  EXPECT_EQ(s->levelTime, start + 1);
  // The bar's frame runs one ahead of levelTime: at 0 seconds it stands at frame 1, after one
  // second at frame 2.
  EXPECT_EQ(bar->currentFrame(), start + 2);
  EXPECT_EQ(step()->childAs<rt::TextField>("clockcompletePopup.txtTime")->text,
            TreatmentStep::timeText(start + 1));
  recorder().clear();
  // Reaching frame 50 turns bHeart1 to its second frame with one smile sound, and 75 does the same
  // to bHeart2. bHeart3 stays whole and play goes on.
  barTo(*bar, 50);
  EXPECT_EQ(bar->childAs<rt::Clip>("bHeart1")->currentFrame(), 2);
  EXPECT_EQ(plays("Smily_FKT"), 1);
  barTo(*bar, 75);
  EXPECT_EQ(bar->childAs<rt::Clip>("bHeart2")->currentFrame(), 2);
  EXPECT_EQ(bar->childAs<rt::Clip>("bHeart3")->currentFrame(), 1);
  EXPECT_FALSE(FKT::statics.levelup);
}

// Both parts are padded to two digits, and seconds carry into minutes at 60: 99 is 1 * 60 + 39,
// and 162 is 2 * 60 + 42.
TEST_F(TreatmentTest, TheTimeTextReadsMinutesAndSeconds) {
  EXPECT_EQ(TreatmentStep::timeText(0), "00:00");
  EXPECT_EQ(TreatmentStep::timeText(99), "01:39");
  EXPECT_EQ(TreatmentStep::timeText(162), "02:42");
}

TEST_F(TreatmentTest, TheClockStandsStillFromTheLastStarSoAFinishedCureIsNeverTimedOut) {
  showTreatment(true);
  auto s = step();
  auto bar = clip("gameBar");
  dropOnPatient("panel1.towel");
  rubCotton();
  dropOnPatient("panel2.pills");
  driver.tap("step.panel2.lens");
  driver.until("step.zoomPanel", "label", "end", 10);
  barTo(*bar, 99);  // one bar step from time up
  // Starts a fresh clock second, so the step that would mean time up is not due while the two
  // germs are being tapped.
  s->tempTime1 = 0;
  driver.tap("step.zoomPanel.germ1");
  driver.tap("step.zoomPanel.germ2");
  ASSERT_TRUE(s->endGame);
  const int seconds = s->levelTime;
  driver.until("step.clockcompletePopup", "label", "end", 80);
  EXPECT_EQ(bar->currentFrame(), 99) << "the bar stood still through the end delay";
  EXPECT_EQ(s->levelTime, seconds);
  EXPECT_FALSE(s->isNotComplete);
  EXPECT_EQ(clip("clockcompletePopup.levelTxt")->currentFrame(), 1);
  // At frame 99 the bar has passed both 50 and 75, so two of the three hearts are gone and one is
  // collected.
  EXPECT_EQ(SWCClass::clockheartCollected, 1) << "one heart still whole";
  EXPECT_TRUE(clip("clockcompletePopup.lHeart1")->visible);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart2")->visible);
  driver.tap("step.clockcompletePopup.btnNext");
  EXPECT_TRUE(SWCClass::doghappy);
}

// The number of hearts depends on the bar's frame: 3 below 50, 2 from 50, 1 from 75. Frames 49 and
// 50 check both sides of the first limit. The voice follows the number of hearts.
TEST_F(TreatmentTest, TheClockReportShowsTheHeartsTheBarStillHolds) {
  struct Case {
    int barFrame;
    int hearts;
    const char* voice;
  };
  const Case cases[] = {{1, 3, "TollyH1_FKT"},
                        {49, 3, "TollyH1_FKT"},
                        {50, 2, "TollyST2_FKT"},
                        {75, 1, "TollyST1_FKT"}};
  showTreatment(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.barFrame);
    // The bar is only ever stepped forward here, so each case needs a new scene with its bar at
    // the start. The clips are looked up again afterwards, because the old ones belong to the old
    // scene.
    module()->startLevel();  // a fresh scene, as Replay makes
    barTo(*clip("gameBar"), c.barFrame);
    // Drops the sounds made while the bar passed its heart frames, so that just the report's own
    // sounds are counted.
    recorder().clear();
    step()->ShowLevelUp();
    driver.until("step.clockcompletePopup", "label", "end", 20);
    EXPECT_EQ(SWCClass::clockheartCollected, c.hearts);
    EXPECT_EQ(clip("clockcompletePopup.lHeart3")->visible, c.hearts == 3);
    EXPECT_TRUE(clip("clockcompletePopup.lHeart1")->visible);
    EXPECT_EQ(plays(c.voice), 2) << "frames 5 and 6 each play the voice from its beginning";
    EXPECT_EQ(plays("LevelUp_FKT"), 1);
  }
}

TEST_F(TreatmentTest, TimeUpOpensTheClockReportAtOnceWithNoHeartAndNextLeavesWithoutTheFlag) {
  showTreatment(true);
  auto s = step();
  // A value that time up would not produce itself: if the report wrote its heart count, the 2
  // would be lost and the check below would fail.
  SWCClass::clockheartCollected = 2;  // from an earlier run
  SWCClass::doghappy = false;
  driver.tap("step.writingPad");  // the report comes over the open checklist
  barTo(*clip("gameBar"), 99);
  // Two frames short of the 25 that make a second, so the wait of 2 brings the bar's last step and
  // with it time up.
  s->tempTime1 = 23;
  driver.wait(2);
  ASSERT_TRUE(FKT::statics.levelup);
  driver.until("step.clockcompletePopup", "label", "end", 20);
  EXPECT_EQ(s->getChildIndex(clip("clockcompletePopup").get()), s->numChildren() - 1);
  EXPECT_TRUE(s->isNotComplete);
  EXPECT_EQ(clip("clockcompletePopup.levelTxt")->currentFrame(), 2);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart1")->visible);
  EXPECT_EQ(SWCClass::clockheartCollected, 2) << "not written at time up";
  EXPECT_FALSE(s->child("btnBack")->visible) << "time up ends play as the last star does";
  driver.tap("step.clockcompletePopup.btnNext");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::doghappy);
}

// Leaving by Yes sets isLiftReturn alone. The towel's star is already earned, but neither doghappy
// nor the heart count changes, since the cure was not finished.
TEST_F(TreatmentTest, YesOnTheExitPopupReturnsByTheLiftWithoutTheFlagOrTheHearts) {
  showTreatment(true);
  SWCClass::clockheartCollected = 0;
  SWCClass::doghappy = false;
  dropOnPatient("panel1.towel");
  recorder().clear();
  driver.tap("step.btnBack");
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  EXPECT_FALSE(step()->isWaitP);
  EXPECT_EQ(plays("Click_FKT"), 1);
  driver.until("step.exitPopup", "label", "end", 10);
  EXPECT_EQ(plays("TollyP1_FKT"), 1) << "the question is asked once the popup is open";
  driver.tap("step.exitPopup.btnYes");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::doghappy);
  EXPECT_EQ(SWCClass::clockheartCollected, 0);
}

TEST_F(TreatmentTest, NoClosesTheExitPopupAndStartsTheIdlePromptFromZero) {
  showTreatment();
  auto s = step();
  driver.tap("step.btnBack");
  driver.until("step.exitPopup", "label", "end", 10);
  // A count well above zero, so that a prompt which merely resumed would go on from 40 and fail
  // the limit of 2 below. The small allowance covers the frames that pass during the tap.
  s->waitTime = 40;
  driver.tap("step.exitPopup.btnNo");
  EXPECT_EQ(s->GameState_T, "menu");
  EXPECT_TRUE(s->isWaitP);
  EXPECT_LE(s->waitTime, 2) << "counting again from 0 since the tap";
  driver.until("step.exitPopup", "frame", "6", 10);
  EXPECT_FALSE(clip("exitPopup")->isPlaying());
}

TEST_F(TreatmentTest, NextThenReplayInOneTickOnlyTheFirstActs) {
  showTreatment(true);
  auto s = step();
  s->ShowLevelUp();
  driver.until("step.clockcompletePopup", "label", "end", 10);
  // Both centres are read before the first tap, while the report is certain to be standing with
  // its two buttons.
  const auto next = driver.centerOf("step.clockcompletePopup.btnNext");
  const auto replay = driver.centerOf("step.clockcompletePopup.btnReplay");
  std::weak_ptr<FKT> m = module();
  // Sent straight to the stage with no wait between them, so both taps fall in the same tick. Next
  // wins: the hub is shown and visited once, and Replay starts no new scene.
  stage->pointerDown(next.x, next.y);
  stage->pointerUp(next.x, next.y);
  stage->pointerDown(replay.x, replay.y);
  stage->pointerUp(replay.x, replay.y);
  driver.wait(2);
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_EQ(HubStandIn::visits, 1);
}

}  // namespace
}  // namespace treatment_testing
