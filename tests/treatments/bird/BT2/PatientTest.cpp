// The steps on the budgie itself: the brush over the seventeen dust spots (one count shared by
// all of them), the head scan ended by a tap, and the three shocks with their gauge.

#include "BT2Test.hpp"

namespace bt2_testing {
namespace {

// The finger goes round the budgie from the right-hand tray and comes in from the left, so that
// the first spot it meets is the one at `to` (the driver's moves pass every point on the way).
void aroundTheBudgie(BT2Test& t, rt::Point to) {
  for (const rt::Point p : {rt::Point{740, 450}, rt::Point{270, 450}, rt::Point{270, to.y}, to})
    t.moveAt(p);
}

std::vector<int> brushedAway(const Step_BT2& s) {
  std::vector<int> out;
  for (int i = 1; i <= Step_BT2::DUST_SPOTS; ++i)
    if (s.brushedAway[std::size_t(i)]) out.push_back(i);
  return out;
}

TEST_F(BT2Test, TheBrushTakesEverySpotAwayAndGivesItsStarOnce) {
  showTreatment();
  brush();
  EXPECT_EQ(step()->dustCount, Step_BT2::DUST_SPOTS);
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_FALSE(step()->dragObject) << "the brush goes back by itself once the last spot is gone";
  EXPECT_TRUE(clip("panel2.brush")->visible);
  for (int i = 1; i <= Step_BT2::DUST_SPOTS; ++i)
    EXPECT_EQ(label(Step_BT2::dustPath(i)), "blank") << "dust" << i;
  pressOn("panel2.brush");
  moveAt(dustAt(8), 6);
  EXPECT_EQ(step()->toolCount, 1) << "no second star";
}

// Between dust7 and dust8 the brush covers dust6 to dust9: one move counts once for each, in
// their order, and the third count takes away the spot it fell on. A spot on its way out counts
// no more.
TEST_F(BT2Test, OneStrokeCountsForEverySpotUnderTheBrushAndSkipsTheFadingOnes) {
  showTreatment();
  pressOn("panel2.brush");
  const rt::Point between{(dustAt(7).x + dustAt(8).x) / 2, dustAt(7).y};
  driver.move(between);
  driver.wait(1);
  EXPECT_EQ(brushedAway(*step()), std::vector<int>{8});
  EXPECT_EQ(step()->brush.counter, 1);
  driver.move({between.x + 1, between.y});
  driver.wait(1);
  EXPECT_EQ(brushedAway(*step()), (std::vector<int>{7, 8}));
  EXPECT_EQ(step()->brush.counter, 1);
  driver.wait(10);
  EXPECT_EQ(step()->dustCount, 2);
}

// The first stroke makes the budgie laugh; two laughs later it sits still again, a new pose
// with its own spots. A spot whose fading that change cut short stays gone.
TEST_F(BT2Test, ASpotFadingWhenThePoseChangesStaysGone) {
  showTreatment();
  pressOn("panel2.brush");
  aroundTheBudgie(*this, dustAt(1));
  for (int i = 0; i < 3 && !step()->brushedAway[1]; ++i) moveAt(dustAt(1));
  ASSERT_EQ(step()->patientPose(), "happy");
  ASSERT_TRUE(step()->brushedAway[1]);
  ASSERT_GT(frame(Step_BT2::dustPath(1)), 1) << "fading";
  ASSERT_FALSE(step()->isdust[1]);
  step()->patientTo("sleep");
  EXPECT_EQ(label(Step_BT2::dustPath(1)), "blank");
  EXPECT_TRUE(step()->isdust[1]);
  EXPECT_EQ(step()->dustCount, 1);
  step()->patientTo("normal");
  driver.wait(10);
  EXPECT_EQ(label(Step_BT2::dustPath(1)), "blank");
  EXPECT_EQ(step()->dustCount, 1) << "counted once";
}

TEST_F(BT2Test, BrushingMakesTheBudgieLaughOnlyFromItsRestingPose) {
  showTreatment();
  scanner();
  settle();
  ASSERT_EQ(step()->patientPose(), "sleep");
  recorder().clear();
  pressOn("panel2.brush");
  moveAt(dustAt(5), Step_BT2::BRUSHES_PER_SPOT);
  EXPECT_EQ(step()->patientPose(), "sleep");
  EXPECT_GT(plays("BrushSound_BT2"), 0);
  EXPECT_EQ(plays("BirdBrush_BT2"), 0);
  releaseOn("writingPad");
  step()->patientTo("normal");
  recorder().clear();
  pressOn("panel2.brush");
  aroundTheBudgie(*this, dustAt(1));
  EXPECT_EQ(step()->patientPose(), "happy");
  EXPECT_EQ(plays("BirdBrush_BT2"), 1) << "dust1 is one of the four that chirp";
}

TEST_F(BT2Test, TheHeadScanEndsOnlyByATapAfterItsSecondPass) {
  showTreatment();
  dropOn("panel1.scanner", "bird.hit");
  ASSERT_TRUE(step()->busy);
  driver.until("step.bird", "label", "scanhead", 20);
  for (int i = 0; i < 30 && step()->scanCount < 1; ++i) driver.wait(1);
  ASSERT_EQ(step()->scanCount, 1);
  EXPECT_EQ(plays("Buzzer_BT2"), 1);
  tapOn("bird.hit");
  EXPECT_EQ(step()->patientPose(), "scanhead") << "too early: the scan goes on";
  driver.until("step.hand", "label", "h_head", 30);
  tapOn("bird.hit");
  EXPECT_EQ(stops("Buzzer_BT2"), 1);
  waitUntil("panel1.scannerChk", "check", 10);
  EXPECT_EQ(step()->patientPose(), "sleep");
  EXPECT_FALSE(step()->busy);
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_TRUE(clip("panel1.scanner")->visible);
}

TEST_F(BT2Test, AScannerLetGoOffTheBudgieGoesBackToItsTray) {
  showTreatment();
  dropOn("panel1.scanner", "writingPad");
  EXPECT_FALSE(step()->busy);
  EXPECT_TRUE(clip("panel1.scanner")->visible);
  EXPECT_EQ(step()->patientPose(), "normal");
}

// Three taps, each one shock; the gauge fills by ten frames a shock; a tap while a shock runs
// does nothing; the third opens the bandage's colours.
TEST_F(BT2Test, ThreeShocksFillTheGaugeAndOpenTheBandagesColours) {
  showTreatment();
  scanner();
  settle();
  linker();
  settle();
  dropOn("panel2.shockmachine", "bird.hit");
  ASSERT_TRUE(clip("shockbar")->visible);
  EXPECT_EQ(frame("shockbar"), 1);
  for (const int gauge : {11, 21, 31}) {
    SCOPED_TRACE(gauge);
    ASSERT_TRUE(step()->isShock);
    tapOn("bird.hit");
    EXPECT_EQ(frame("shockbar"), gauge);
    tapOn("bird.hit");
    EXPECT_EQ(frame("shockbar"), gauge) << "no shock while one runs";
    for (int t = 0; t < 60 && step()->isClickable; ++t) driver.wait(1);
  }
  EXPECT_EQ(step()->shockCount, Step_BT2::SHOCKS);
  EXPECT_FALSE(clip("shockbar")->visible);
  EXPECT_EQ(step()->GameState_T, "bandagePanel");
  EXPECT_EQ(label("panel2.shockmachineChk"), "check");
  EXPECT_EQ(step()->toolCount, 3);
  EXPECT_FALSE(step()->busy);
}

}  // namespace
}  // namespace bt2_testing
