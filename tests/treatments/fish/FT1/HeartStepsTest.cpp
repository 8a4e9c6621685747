// The heart's close-up: the monitor's three readings, the shocks and the rate, closing the
// close-up early, and the ball with its toy panel.

#include "FT1Test.hpp"
#include "treatments/fish/FT1/panels/Panels_FT1.hpp"
#include "treatments/fish/FT1/patient/Mc_fishgold_12.hpp"
#include "treatments/fish/FT1/sound/SoundController_FT1.hpp"

namespace ft1_testing {
namespace {

// A missing field gives "(none)", so a comparison fails with a readable value instead of
// dereferencing null.
std::string rate(const FT1Test& t) {
  auto text = t.step()->childAs<rt::TextField>("ratemachine.rateTemp");
  return text ? text->text : "(none)";
}

// Takes the readings one by one rather than through heartMonitor(), so that the state between them
// can be checked: the tool is back on the finger after the first two, while the third ends the
// check and closes the close-up.
TEST_F(FT1Test, TheMonitorReadsTenTwentyAndThirtyFiveTenFramesAfterEachPlacing) {
  showTreatment();
  openHeartZoom();
  EXPECT_EQ(step()->GameState_T, "zoomScreen");
  EXPECT_FALSE(step()->isWaitP) << "the idle prompt stops";
  EXPECT_EQ(plays("HeartBeat_FT1"), 1);
  const char* readings[] = {"10", "20", "35"};
  for (int i = 0; i < Step_FT1::READINGS; ++i) {
    SCOPED_TRACE(readings[i]);
    moveTo("zoomPanel.hitheart");
    ASSERT_TRUE(step()->isRateCheck);
    EXPECT_TRUE(step()->isClickable) << "no drag while the monitor listens";
    EXPECT_TRUE(clip("heartmachine1")->visible);
    EXPECT_FALSE(step()->child("zoomPanel.inpanel.redspot")->visible);
    // With ten reading frames this waits eight ticks, when the old rate must still stand, and the
    // single tick after it brings the new one. The move that placed the monitor has already used a
    // tick of its own, so waiting the full ten here would miss the moment of change.
    driver.wait(Step_FT1::READING_FRAMES - 2);
    EXPECT_NE(rate(*this), readings[i]) << "not yet";
    driver.wait(1);
    EXPECT_EQ(rate(*this), readings[i]);
    EXPECT_FALSE(clip("heartmachine1")->visible);
    if (i < Step_FT1::READINGS - 1) {
      EXPECT_TRUE(step()->holding("Dheartmachinetool")) << "back on the finger";
      EXPECT_TRUE(step()->child("zoomPanel.inpanel.redspot")->visible);
    }
  }
  EXPECT_TRUE(step()->isHeartActDone);
  EXPECT_EQ(label("zoomPanel"), "goback") << "only the third reading closes the close-up";
  waitUntil("zoomPanel", "zoomEnd", 10);
  EXPECT_EQ(label("panel1.heartmachineChk"), "check");
  EXPECT_EQ(label("panel2.shockmachineChk"), "blank");
  EXPECT_FALSE(step()->isClickable);
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_TRUE(clip("panel1.heartmachine")->visible);
  EXPECT_EQ(step()->GameState_T, "menu");
  // The trace line beeps from the third reading on.
  driver.wait(20);
  EXPECT_GE(plays("MoniterSound_FT1"), 1);
  tapOn("panel1.heartmachine");
  // A close-up that has been opened and closed rests on CLOSED_END, not on frame 1 as before its
  // first opening, so the check compares with that frame.
  EXPECT_EQ(frame("zoomPanel"), Mc_Fishzoom_104::CLOSED_END) << "a done heart check opens nothing";
}

// The heart monitor must be played first, since it readies the shock machine and leaves the rate
// at 35. From there the three shocks give 35 + 12 = 47, then 59, then 71.
TEST_F(FT1Test, ThreeShocksRaiseTheRateTwelveEachAndFillTheBar) {
  showTreatment();
  heartMonitor();
  settle();
  openShockZoom();
  EXPECT_TRUE(step()->child("shockmachine1")->visible);
  EXPECT_TRUE(clip("shockbar")->visible);
  EXPECT_EQ(label("hand"), "h_shockmachine");
  const char* rates[] = {"47", "59", "71"};
  for (int i = 0; i < Step_FT1::SHOCKS; ++i) {
    SCOPED_TRACE(rates[i]);
    tapOn("shockmachine1");
    EXPECT_TRUE(step()->canIncrease);
    // The bar moves at the tap itself, before the rate has finished climbing. It starts on frame 1
    // and three equal steps bring it to 31, so the frames are 11, 21 and 31.
    EXPECT_EQ(frame("shockbar"), 1 + (i + 1) * Step_FT1::SHOCK_BAR_STEP);
    tapOn("shockmachine1");
    EXPECT_EQ(step()->shockCount, i + 1) << "a tap while a shock runs gives none";
    // The rate is read after canIncrease clears, because it is still climbing until then. The
    // limit of twenty ticks keeps a shock that never ends from hanging the test.
    for (int t = 0; t < 20 && step()->canIncrease; ++t) driver.wait(1);
    EXPECT_EQ(rate(*this), rates[i]);
  }
  EXPECT_EQ(plays("ShockMachine_FT1"), 3);
  EXPECT_TRUE(step()->isShockActDone);
  EXPECT_FALSE(step()->child("shockmachine1")->visible);
  EXPECT_FALSE(clip("shockbar")->visible);
  EXPECT_EQ(frame("shockbar"), 31);
  waitUntil("zoomPanel", "zoomEnd", 10);
  EXPECT_EQ(label("panel2.shockmachineChk"), "check");
  EXPECT_EQ(label("panel1.medicineChk"), "blank");
  EXPECT_EQ(label("panel1.ballChk"), "blank");
  EXPECT_EQ(label("ratemachine"), "blank");
  EXPECT_EQ(step()->patientPose(), "normal");
  EXPECT_EQ(step()->toolCount, 2);
}

// Closing the shock close-up while a shock runs: the rate stops where the series started, the
// shock's sound stops, the fish goes back to its rest and nothing of the shock comes later.
struct EarlyCloseRow {
  const char* how;
  bool byBackKey;
};
// Runs the same test body for both ways of closing, so the button and the back key are held to one
// set of results.
class EarlyCloseTest : public FT1Test, public ::testing::WithParamInterface<EarlyCloseRow> {};

TEST_P(EarlyCloseTest, EndsTheRunningShockAndStartsTheSeriesAfresh) {
  showTreatment();
  heartMonitor();
  settle();
  openShockZoom();
  tapOn("shockmachine1");
  // Two ticks put the close in the middle of the shock. The assertion after them guards that: had
  // the shock already ended, the checks below would prove nothing about cutting one short.
  driver.wait(2);
  ASSERT_TRUE(step()->canIncrease);
  if (GetParam().byBackKey)
    backKey();
  else
    tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 10);
  EXPECT_FALSE(step()->canIncrease);
  EXPECT_FALSE(step()->isShock);
  EXPECT_EQ(frame("zoomPanel.inpanel.infish"), -1) << "the close-up's fish is gone with it";
  EXPECT_GE(stops("ShockMachine_FT1"), 1);
  EXPECT_EQ(rate(*this), "35");
  // Thirty ticks are more than the twenty that shock() allows for a whole shock, so a climb left
  // running would show by now. The rate must hold at 35, the monitor's last reading, and not reach
  // 47.
  driver.wait(30);
  EXPECT_EQ(rate(*this), "35") << "the rate climbs no more";
  EXPECT_EQ(step()->shockCount, 0);
  EXPECT_EQ(frame("shockbar"), 1);
  EXPECT_FALSE(step()->child("shockmachine1")->visible);
  EXPECT_TRUE(clip("panel2.shockmachine")->visible);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(label("panel2.shockmachineChk"), "blank");
  EXPECT_EQ(step()->toolCount, 1);
  // The next opening gives a whole series of three.
  openShockZoom();
  for (int i = 0; i < Step_FT1::SHOCKS; ++i) shock();
  waitUntil("zoomPanel", "zoomEnd", 10);
  EXPECT_EQ(label("panel2.shockmachineChk"), "check");
}

INSTANTIATE_TEST_SUITE_P(ByButtonAndByBackKey, EarlyCloseTest,
                         ::testing::Values(EarlyCloseRow{"button", false},
                                           EarlyCloseRow{"back key", true}),
                         [](const auto& info) {
                           // The names become part of the test's name, where GoogleTest accepts
                           // letters, digits and underscores but no spaces, hence "backKey" and
                           // not "back key".
                           return info.param.byBackKey ? "backKey" : "button";
                         });

// One reading is completed before the second is interrupted, so there is a count to be reset:
// without it, zero after closing would say nothing. Unlike the shock close-up, this one ignores
// its close button while the monitor listens, which leaves the back key as the way out.
TEST_F(FT1Test, TheBackKeyDuringAReadingDropsItAndTheNextOpeningStartsFromTheFirst) {
  showTreatment();
  openHeartZoom();
  reading();
  moveTo("zoomPanel.hitheart");
  ASSERT_TRUE(step()->isRateCheck);
  tapOn("zoomPanel.btnPanelClose");
  EXPECT_TRUE(step()->isRateCheck) << "the close button waits while the monitor listens";
  backKey();
  waitUntil("zoomPanel", "zoomEnd", 10);
  EXPECT_FALSE(step()->isRateCheck);
  EXPECT_FALSE(step()->isClickable);
  EXPECT_EQ(step()->chkrateCount, 0);
  EXPECT_FALSE(step()->holding("Dheartmachinetool"));
  EXPECT_TRUE(clip("panel1.heartmachine")->visible);
  driver.wait(20);
  // The dropped reading was the second and would have shown "20", so "10" proves that it never
  // landed.
  EXPECT_EQ(rate(*this), "10") << "the dropped reading shows nothing later";
  openHeartZoom();
  EXPECT_EQ(step()->rateCount, 0);
  reading();
  EXPECT_EQ(rate(*this), "10") << "the readings start again from the first";
}

// Follows the toy's name from the panel to the ball on the shelf, the ball on the finger and the
// one the fish plays with; the four must agree.
TEST_F(FT1Test, TheBallOpensTheToyPanelThenPlaysThreePassesWithTheChosenToy) {
  showTreatment();
  cureUpTo("ball");
  tapOn("panel1.ball");
  waitUntil("toyPanel", "end", 10);
  EXPECT_EQ(step()->GameState_T, "toyPanel");
  EXPECT_EQ(step()->dragObject, nullptr) << "the first press opens the panel, no drag";
  tapOn("toyPanel.inpanel.T_toy5");
  EXPECT_EQ(Step_FT1::toyName, "T_toy5");
  EXPECT_EQ(label("panel1.ball"), "T_toy5");
  driver.wait(3);
  EXPECT_EQ(frame("toyPanel"), 1);
  pressOn("panel1.ball");
  ASSERT_TRUE(step()->holding("Dball"));
  EXPECT_EQ(label("Dball"), "T_toy5");
  EXPECT_EQ(frame("toyPanel"), 1) << "the panel does not open again";
  EXPECT_EQ(label("hand"), "h_tank");
  moveTo("tank.hit");
  releaseOn("tank.hit");
  EXPECT_EQ(step()->patientPose(), "ballplay");
  EXPECT_EQ(label("tank.fish.pose.ball.inball"), "T_toy5") << "the fish plays with that toy";
  // Taken while the game is still running, so that the star it earns shows as exactly one more.
  const int stars = step()->toolCount;
  for (int pass = 1; pass <= Step_FT1::PLAY_PASSES; ++pass) {
    driver.wait(fishplay_39::END);
    // The count is read after the first and second pass only, as the third ends the game. The
    // short loop below gives that ending up to five more ticks.
    if (pass < Step_FT1::PLAY_PASSES) {
      EXPECT_EQ(step()->playCount, pass);
    }
  }
  for (int t = 0; t < 5 && step()->busy; ++t) driver.wait(1);
  EXPECT_FALSE(step()->busy);
  // Two sounds a pass, so six for the three passes.
  EXPECT_EQ(plays("BallSound_FT1"), 2 * Step_FT1::PLAY_PASSES);
  EXPECT_EQ(step()->toolCount, stars + 1);
  EXPECT_EQ(label("panel1.ballChk"), "check");
}

// The medicine is left undone on purpose. The filter, remover, monitor, shocks and ball make five
// stars, and as the sixth would end the play, the ball can still be thrown again here.
TEST_F(FT1Test, ABallGameAfterItsStarPlaysThreePassesAndGivesNoStar) {
  showTreatment();
  cureUpTo("medicine");
  ball();
  settle();
  const int stars = step()->toolCount;
  // Dropped straight away without chooseToy(), since the toy from the first game still counts as
  // chosen and the press starts a drag.
  dropOn("panel1.ball", "tank.hit");
  ASSERT_EQ(step()->patientPose(), "ballplay") << "the toy stays chosen";
  for (int i = 0; i < 4 * fishplay_39::END && step()->busy; ++i) driver.wait(1);
  EXPECT_FALSE(step()->busy);
  EXPECT_EQ(step()->toolCount, stars);
  EXPECT_EQ(label("panel1.ballChk"), "check");
  EXPECT_TRUE(clip("panel1.ball")->visible);
}

}  // namespace
}  // namespace ft1_testing
