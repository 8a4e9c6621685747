// The skin tools: the fan's four places, the swipe on each blister, the sponge's and the
// ointment's shared rub counts.

#include "BurnsTest.hpp"

namespace wct1_testing {
namespace {

TEST_F(BurnsTest, TheFanKeepsThePlacesAlreadySweptOverARelease) {
  showTreatment();
  pressOn("panel2.fan");
  EXPECT_TRUE(recorder().isPlaying("FanSound_WCT1"));
  moveTo("hitf1");
  moveTo("hitf2");
  releaseOn("room");
  EXPECT_FALSE(recorder().isPlaying("FanSound_WCT1")) << "let go, the fan stops";
  EXPECT_EQ(step()->toolCount, 0);
  // A second press goes on from the two places already swept, so places 3 and 4 complete the set
  // without going back to 1 and 2.
  pressOn("panel2.fan");
  moveTo("hitf3");
  EXPECT_EQ(step()->toolCount, 0);
  moveTo("hitf4");
  EXPECT_EQ(step()->toolCount, 1) << "the fourth place gives the star";
  EXPECT_TRUE(step()->isFanActDone);
  EXPECT_EQ(frame("smoke"), 2) << "the smoke stops at once";
  // No release came before this: the finished step takes the fan off the finger by itself and
  // silences it.
  EXPECT_FALSE(step()->dragObject);
  EXPECT_FALSE(recorder().isPlaying("FanSound_WCT1"));
  driver.wait(1);
  EXPECT_EQ(label("cat.incat.head.smoke"), "blank") << "and stays gone from the cat";
}

// After a star the pad's pen writes for 17 frames, then the pad rests.
TEST_F(BurnsTest, AfterAStarThePensSeventeenFramesPutThePadToRest) {
  showTreatment();
  fan();
  ASSERT_EQ(step()->toolCount, 1);
  const auto pen = clip("writingPad.pen");
  ASSERT_TRUE(pen) << "the pad writes";
  EXPECT_EQ(pen->totalFrames(), 17);
  // The pen's 17 frames and 3 to spare.
  driver.wait(20);
  EXPECT_EQ(frame("writingPad"), 1);
}

// A finished fan can still be picked up and heard, but it must not earn a second star or lose its
// mark.
TEST_F(BurnsTest, TheFanAfterTheSmokeOnlyHums) {
  showTreatment();
  fan();
  pressOn("panel2.fan");
  EXPECT_TRUE(recorder().isPlaying("FanSound_WCT1"));
  moveTo("room");
  releaseOn("room");
  EXPECT_FALSE(recorder().isPlaying("FanSound_WCT1"));
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(label("panel2.fanChk"), "check");
}

// The swipe must pass 1 and then 2 in one stroke.
TEST_F(BurnsTest, TheSwipeOverABlisterNeedsItsTwoPointsInOrderInOneStroke) {
  showTreatment();
  dropOn("panel2.injection", "hitbubble2");
  ASSERT_TRUE(step()->LineDraw);
  EXPECT_TRUE(recorder().isPlaying("Injection_WCT1"));
  EXPECT_FALSE(shows("panel2.injection")) << "the syringe stands on the blister";
  // The stroke in full: 2 is ignored, 1 is accepted, the release forgets it, 2 alone does nothing,
  // and then 1 followed by 2 ends the swipe and stops the sound.
  moveTo("arr_bubble2.h2");
  moveTo("arr_bubble2.h1");
  EXPECT_TRUE(step()->LineDraw) << "2 before 1 does nothing";
  driver.release(stage->pointer());
  moveTo("arr_bubble2.h2");
  EXPECT_TRUE(step()->LineDraw) << "1, let go, then 2 does nothing";
  moveTo("arr_bubble2.h1");
  moveTo("arr_bubble2.h2");
  EXPECT_FALSE(step()->LineDraw);
  EXPECT_FALSE(recorder().isPlaying("Injection_WCT1"));
  EXPECT_EQ(plays("CatHurt_WCT1"), 1);
  // The swipe only starts the injection; the blister counts as treated when the syringe's clip
  // reaches frame 8, and the cat shows it one frame later.
  driver.until("step.injection_bubble2", "frame", "8", 20);
  EXPECT_TRUE(step()->treated("bubble2"));
  EXPECT_TRUE(shows("panel2.injection"));
  driver.wait(1);
  EXPECT_EQ(label(onCat("bubble2")), "blank");
}

TEST_F(BurnsTest, ASyringeOverTwoBlistersTakesTheLowerNumbered) {
  showTreatment();
  auto two = step()->child("hitbubble2");
  auto three = step()->child("hitbubble3");
  // Lays one hit area exactly on the other, so a single drop touches both and the choice between
  // them shows.
  three->x = two->x;
  three->y = two->y;
  dropOn("panel2.injection", "hitbubble2");
  EXPECT_EQ(step()->currentBubble, "bubble2");
}

// While one blister is under way other tools can be picked up, but they treat nothing.
TEST_F(BurnsTest, WhileAnInjectionIsUnderWayOtherToolsTreatNothing) {
  showTreatment();
  dropOn("panel2.injection", "hitbubble2");
  ASSERT_TRUE(step()->busy);
  pressOn("panel1.sponge");
  ASSERT_TRUE(step()->dragObject);
  // Six moves are twice the three that would wipe a spot, so a dust clip still on frame 1 means
  // that the rubs were not counted at all.
  moveTo(onCat("dust5"), 6);
  EXPECT_EQ(frame(onCat("dust5")), 1);
  releaseOn("room");
  EXPECT_TRUE(shows("panel1.sponge"));
  dropOn("panel2.injection", "hitbubble1");
  EXPECT_EQ(step()->currentBubble, "bubble2") << "no second blister while one is under way";
}

// Two rubs on the first spot and one on the second make three. The third rub decides which spot is
// wiped, so the second goes while the first, rubbed more often, stays untouched.
TEST_F(BurnsTest, TheSpongeCountsItsRubsOverAllDirtSpotsTogether) {
  showTreatment();
  pressOn("panel1.sponge");
  moveTo(onCat("dust1"), 2);
  moveTo(onCat("dust2"));
  EXPECT_EQ(frame(onCat("dust1")), 1);
  EXPECT_GT(frame(onCat("dust2")), 1) << "two rubs on one spot and one on another wipe the second";
  // The wipe has to play to its end before the spot is marked as treated and counted.
  driver.wait(4);
  EXPECT_TRUE(step()->treated("dust2"));
  EXPECT_EQ(step()->dustCount, 1);
  releaseOn("room");
}

TEST_F(BurnsTest, EachBurnFadesByHalfEveryThirdRubAndGoesAtTheSixth) {
  showTreatment();
  injections();
  pressOn("panel1.ointment");
  // Three rubs take the alpha from 1 to 0.5 and the next three take away the rest; the burn is
  // counted only then.
  moveTo(onCat("spot2"), 3);
  EXPECT_DOUBLE_EQ(clip(onCat("spot2"))->alpha, 0.5);
  EXPECT_EQ(frame("Dointment"), 2) << "the cream shows it is working";
  moveTo(onCat("spot2"), 3);
  EXPECT_TRUE(step()->treated("spot2"));
  EXPECT_EQ(step()->spotCount, 1);
  EXPECT_EQ(plays("CatNegative2_WCT1"), 1);
  releaseOn("room");
}

}  // namespace
}  // namespace wct1_testing
