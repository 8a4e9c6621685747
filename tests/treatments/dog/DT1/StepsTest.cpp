// The steps' own rules: the scratches' progress across the dog's poses, the bandages' colours
// and their removal queue, the cooking game's order, an early close and a fresh start.

#include "DT1Test.hpp"

namespace dt1_testing {
namespace {

class StepsTest : public DT1Test {
 protected:
  void SetUp() override { showTreatment(); }
};

// A scratch half healed stays half healed when the dog changes its pose (it barks after each
// healed scratch, and the idle reaction moves it).
TEST_F(StepsTest, AScratchKeepsItsProgressAcrossPoses) {
  pressOn("panel1.ointment");
  // One batch of RUBS_PER_STEP moves a scratch on by one frame: scratch2 gets one batch and stands
  // at 2, scratch1 gets two and stands at 3. As the two differ, a pose that gave both the same
  // frame would be caught.
  rubWithTip("scratch2", Step_DT1::RUBS_PER_STEP);
  EXPECT_EQ(frame("scratch2"), 2);
  rubWithTip("scratch1", 2 * Step_DT1::RUBS_PER_STEP);
  EXPECT_EQ(frame("scratch1"), 3);
  for (const char* pose : {"bark", "wait", "toungue", "sad"}) {
    step()->patientTo(pose);
    driver.wait(1);
    EXPECT_EQ(frame("scratch2"), 2) << pose;
    EXPECT_EQ(frame("scratch1"), 3) << pose;
  }
  // Only one more batch is given. Had a pose put scratch2 back to frame 1, this would bring it to
  // 2 again and leave isscratch[2] false.
  rubWithTip("scratch2", Step_DT1::RUBS_PER_STEP);
  EXPECT_TRUE(step()->isscratch[2]) << "healed with the moves it still needed";
  driver.release(stage->pointer());
}

TEST_F(StepsTest, EachWoundTakesSixRubsOfIceAndBurstsAtItsPlace) {
  pressOn("panel2.ice");
  auto at = step()->child("wound1");
  // The y offsets run 0, 1, 0, 1, 0: five moves on the wound leave it whole. The sixth repeats the
  // fifth's point and must still count.
  for (int m = 0; m < 5; ++m) driver.move({at->x, at->y + (m % 2)});
  EXPECT_FALSE(step()->iswound[1]);
  driver.move({at->x, at->y});
  EXPECT_TRUE(step()->iswound[1]);
  EXPECT_EQ(clip("starMc1")->x, step()->child("hitwound1")->x);
  driver.release(stage->pointer());
}

TEST_F(StepsTest, TheInjectionTraceMustGoFromOneToTwoWithoutLifting) {
  dropOn("panel1.injection", "injectionhit");
  moveTo("arr.h2");
  EXPECT_EQ(step()->trace.lineCounter, 0) << "the second point first counts nothing";
  // The first point is reached in the right order, but the release comes before the second, so the
  // count must be 0 again and the whole trace is still due.
  moveTo("arr.h1");
  driver.release(stage->pointer());
  EXPECT_EQ(step()->trace.lineCounter, 0) << "lifting starts over";
  moveTo("arr.h1");
  moveTo("arr.h2");
  // The trace alone does not prove the step done: the flag is read after injection1 has played out
  // to "blank".
  waitUntil("injection1", "blank", 30);
  EXPECT_TRUE(step()->isInjectionActDone);
}

// A bandage tapped before the fourth is on takes a new colour; once all four are on, the dog
// rests, then all four glow and may come off in any order, their light sounding one by one in
// the order they were put on.
TEST_F(StepsTest, BandagesRecolourThenComeOffInTheOrderTheyWentOn) {
  magnifier();
  ice();
  ointment();
  spray();
  tweezers();
  putOnBandages(1, "bcolorred");
  EXPECT_EQ(label("bandage1"), "bcolorred");
  driver.wait(1);
  tapOn("bandage1");
  waitUntil("bandagePanel", "end", 10);
  tapOn("bandagePanel.inpanel.bcolorgreen");
  waitUntil("bandagePanel", "bandageEnd", 10);
  EXPECT_EQ(label("bandage1"), "bcolorgreen");
  // Putting them on as 1, 4, 2, 3 differs from their numbers, so a queue sorted by number would
  // fail the comparison with BandageArray below.
  dropOn("panel1.bandage", "hitbandage4");
  waitUntil("bandagePanel", "end", 10);
  tapOn("bandagePanel.inpanel.bcolorpink");
  waitUntil("bandagePanel", "bandageEnd", 10);
  for (int i : {2, 3}) {
    dropOn("panel1.bandage", "hitbandage" + n(i));
    waitUntil("bandagePanel", "end", 10);
    tapOn("bandagePanel.inpanel.bcoloryellow");
    waitUntil("bandagePanel", "bandageEnd", 10);
  }
  ASSERT_TRUE(step()->isBandage) << "the removal starts as the fourth colour panel closes";
  EXPECT_EQ(label("dog"), "sad");
  EXPECT_EQ(step()->BandageArray,
            (std::vector<std::string>{"bandage1", "bandage4", "bandage2", "bandage3"}));
  driver.wait(1);
  for (int i = 1; i <= Step_DT1::CUTS; ++i) {
    EXPECT_TRUE(step()->clickbandage[std::size_t(i)]) << "bandage " << i << " may come off";
    EXPECT_FALSE(clip("bandage" + n(i))->filters.empty()) << "bandage " << i << " glows";
  }
  // Counted from here because the light may have sounded already. One glow period adds one sound
  // and takes the front entry off the queue: 1, 4, 2, 3 becomes 4, 2, 3.
  const int highlights = plays("HighlightSound_DT1");
  driver.wait(Step_DT1::BANDAGE_GLOW_FRAMES);
  EXPECT_EQ(plays("HighlightSound_DT1"), highlights + 1) << "the light sounds for one at a time";
  EXPECT_EQ(step()->BandageArray, (std::vector<std::string>{"bandage4", "bandage2", "bandage3"}));
  // Bandage 3 is last in the queue, yet the tap must take it off now: the queue orders the light,
  // not the removal.
  tapOn("bandage3");
  EXPECT_TRUE(step()->bin.flying) << "on its way to the bin";
  // The flight gets at most 30 ticks; one that never lands ends the loop and fails at the label
  // below instead of hanging the test.
  for (int t = 0; t < 30 && step()->bin.flying; ++t) driver.wait(1);
  EXPECT_EQ(label("bandage3"), "blank");
  EXPECT_EQ(label("panel1.bandageChk"), "blank");
  driver.wait(3 * Step_DT1::BANDAGE_GLOW_FRAMES);
  binBandages();
  EXPECT_EQ(label("panel1.bandageChk"), "check");
}

// Salt and tongs are each tried too early first. The pan's label tells the stage: "empty", then
// "food", then "roastcomplete", then "empty" again once the tongs have lifted the food.
TEST_F(StepsTest, TheCookingGameTakesItsStepsInOrder) {
  openCookingGame();
  dropOn("chickenMiniGame.inpanel.salt", "chickenMiniGame.inpanel.pan");
  EXPECT_TRUE(step()->child("chickenMiniGame.inpanel.salt")->visible)
      << "the salt waits for the food";
  EXPECT_EQ(label("chickenMiniGame.inpanel.pan"), "empty");
  dropOn("chickenMiniGame.inpanel.plate", "chickenMiniGame.inpanel.pan");
  EXPECT_EQ(label("chickenMiniGame.inpanel.pan"), "food");
  dropOn("chickenMiniGame.inpanel.tong", "chickenMiniGame.inpanel.pan");
  EXPECT_TRUE(step()->child("chickenMiniGame.inpanel.tong")->visible) << "nothing to take out yet";
  dropOn("chickenMiniGame.inpanel.salt", "chickenMiniGame.inpanel.pan");
  EXPECT_TRUE(step()->isStartCook);
  ASSERT_GT(step()->tempTime, 0);
  dropOn("chickenMiniGame.inpanel.tong", "chickenMiniGame.inpanel.pan");
  EXPECT_FALSE(step()->isCooked) << "the countdown has not run out";
  waitUntil("chickenMiniGame.inpanel.pan", "roastcomplete", 30);
  EXPECT_EQ(step()->tempTime, 0);
  EXPECT_EQ(plays("Countdown_DT1"), Step_DT1::COOK_STEPS);
  // This drop only starts the lift. The tongs with the food are on the pointer once tong1 has
  // reached END, and isCooked waits for the plate.
  dropOn("chickenMiniGame.inpanel.tong", "chickenMiniGame.inpanel.pan");
  EXPECT_FALSE(step()->isCooked) << "the tongs still have to lift the food out";
  driver.until("step.chickenMiniGame.inpanel.tong1", "frame", std::to_string(TongsLift_DT1::END),
               20);
  EXPECT_EQ(label("chickenMiniGame.inpanel.pan"), "empty") << "the food is on the tongs";
  ASSERT_TRUE(step()->holding("Dchickentong"));
  EXPECT_EQ(label("Dchickentong"), "roastFD_chicken");
  releaseOn("chickenMiniGame.inpanel.salt");
  EXPECT_TRUE(step()->holding("Dchickentong")) << "let go anywhere, the food stays on the tongs";
  pressOn("chickenMiniGame.inpanel.salt");
  EXPECT_TRUE(step()->holding("Dchickentong")) << "no other tool is taken meanwhile";
  // Reaching the plate is enough, with no release: the meal is done and the pointer is free at
  // once.
  moveTo("chickenMiniGame.inpanel.plate");
  EXPECT_TRUE(step()->isCooked);
  EXPECT_FALSE(step()->dragObject);
  waitUntil("chickenMiniGame", "miniGameEnd", 20);
  // Read again after the panel has closed, since an unfinished game closes with isCooked false and
  // a finished one must keep it true.
  EXPECT_TRUE(step()->isCooked);
  EXPECT_EQ(label("panel2.chicken"), "roastFD_chicken");
}

// Closed with the food on the tongs, the game lets the tongs go and starts afresh next time.
TEST_F(StepsTest, ACookingGameClosedWithTheFoodOnTheTongsLetsThemGo) {
  openCookingGame();
  dropOn("chickenMiniGame.inpanel.plate", "chickenMiniGame.inpanel.pan");
  dropOn("chickenMiniGame.inpanel.salt", "chickenMiniGame.inpanel.pan");
  waitUntil("chickenMiniGame.inpanel.pan", "roastcomplete", 30);
  dropOn("chickenMiniGame.inpanel.tong", "chickenMiniGame.inpanel.pan");
  driver.until("step.chickenMiniGame.inpanel.tong1", "frame", std::to_string(TongsLift_DT1::END),
               20);
  ASSERT_TRUE(step()->holding("Dchickentong"));
  driver.back();
  waitUntil("chickenMiniGame", "miniGameEnd", 20);
  EXPECT_FALSE(step()->dragObject);
  EXPECT_FALSE(step()->isCooked);
  EXPECT_EQ(frame("panel2.chicken"), 1);
  openCookingGame();
  EXPECT_EQ(label("chickenMiniGame.inpanel.plate"), "raw");
  EXPECT_EQ(frame("chickenMiniGame.inpanel.tong1"), 1);
  // Playing the whole game through shows that nothing left from the abandoned round, such as a
  // held tool or a half-played lift, blocks the new one.
  cook();
}

// Closed half way (by its button or the back key), the game starts afresh at the next
// opening: the pan empty, plate and salt back, the countdown full; it can still be finished.
TEST_F(StepsTest, ACookingGameClosedEarlyStartsAfreshAndCanBeFinished) {
  // Both ways of closing run in one scene, so the second round already depends on the reset after
  // the first: with the plate or the salt still used up, its countdown would not start.
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "the back key" : "the close button");
    openCookingGame();
    dropOn("chickenMiniGame.inpanel.plate", "chickenMiniGame.inpanel.pan");
    dropOn("chickenMiniGame.inpanel.salt", "chickenMiniGame.inpanel.pan");
    // Six ticks must take at least one step off the countdown; otherwise finding tempTime full
    // after reopening would prove nothing.
    driver.wait(6);
    ASSERT_LT(step()->tempTime, Step_DT1::COOK_STEPS);
    if (byBackKey) {
      driver.back();
    } else {
      tapOn("chickenMiniGame.btnMiniClose");
    }
    waitUntil("chickenMiniGame", "miniGameEnd", 20);
    EXPECT_EQ(step()->GameState_T, "menu");
    EXPECT_EQ(frame("panel2.chicken"), 1);
    EXPECT_FALSE(step()->isCooked);
  }
  openCookingGame();
  EXPECT_EQ(label("chickenMiniGame.inpanel.pan"), "empty");
  EXPECT_TRUE(step()->child("chickenMiniGame.inpanel.plate")->visible);
  EXPECT_TRUE(step()->child("chickenMiniGame.inpanel.salt")->visible);
  EXPECT_TRUE(step()->child("chickenMiniGame.inpanel.tong")->visible);
  EXPECT_EQ(step()->tempTime, Step_DT1::COOK_STEPS);
  EXPECT_FALSE(step()->isStartCook);
  cook();
  dropOn("panel2.chicken", "bodyhit");
  for (int t = 0; t < 40 && !step()->isFoodActDone; ++t) driver.wait(1);
  EXPECT_EQ(label("panel2.chickenChk"), "check");
  // Two abandoned games and one eaten meal give 1, so an early close must not count.
  EXPECT_EQ(step()->toolCount, 1);
}

// The meal's star comes once, after the second bite.
TEST_F(StepsTest, TheDogEatsTwiceAndTheMealGivesOneStar) {
  food();
  EXPECT_EQ(plays("EatSound_DT1"), Step_DT1::EATS);
  EXPECT_EQ(step()->toolCount, 1);
  // Another 40 ticks give a wrongly repeated star time to appear.
  driver.wait(40);
  EXPECT_EQ(step()->toolCount, 1);
  tapOn("panel2.chicken");
  driver.wait(5);
  EXPECT_NE(label("foodPanel"), "end") << "no second cooking";
  EXPECT_EQ(step()->GameState_T, "menu");
}

}  // namespace
}  // namespace dt1_testing
