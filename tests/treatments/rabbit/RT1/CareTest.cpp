// The bandages, the nail and injection close-up and the spray: one flight to the bin at a time,
// a close-up closed early starts afresh (but keeps a last cut or a shot already made), the
// injection's line in one stroke, and the spray only in its turn.

#include "RabbitTest.hpp"
#include "treatments/rabbit/RT1/patient/Targets_RT1.hpp"
#include "treatments/rabbit/RT1/zoom/ZoomPanel_RT1.hpp"

namespace rt1_testing {
namespace {

// Bandage tests start from readyForBandages(); the others call showTreatment() themselves and
// prepare only the tool they need.
class CareTest : public RabbitTest {
 protected:
  // The scene as the thorns leave it: the bandages available.
  void readyForBandages() {
    showTreatment();
    thorns();
    // A tool's mark reads "uncheck" before its turn, "blank" once the tool is free and "check"
    // when its step is done. A failed ASSERT leaves only this helper, so the calling test would
    // still run on.
    ASSERT_EQ(label("panel1.bandageChk"), "blank");
  }
};

TEST_F(CareTest, ABandageLetGoAwayFromABareWoundGoesBackToTheTray) {
  readyForBandages();
  dropOn("panel1.bandage", "hitstar");
  // Frame 1 means the colour panel has never opened. Once used and closed it rests on frame 6,
  // which is why the later check in this test expects 6 and not 1.
  EXPECT_EQ(frame("bandagePanel"), 1);
  EXPECT_TRUE(clip("panel1.bandage")->visible);
  layBandage(1);
  const rt1::TargetPlace& w1 = rt1::kWounds[0];
  pressOn("panel1.bandage");
  moveAt(w1.x, w1.y);
  releaseAt(w1.x, w1.y);
  EXPECT_EQ(frame("bandagePanel"), 6) << "a covered wound takes no second bandage";
  EXPECT_EQ(step()->GameState_RT1, "menu");
  EXPECT_EQ(step()->bandageCount, 1);
}

TEST_F(CareTest, TheColourPanelsCloseButtonLeavesThePlainBandage) {
  readyForBandages();
  pressOn("panel1.bandage");
  moveTo(on("w2"));
  releaseOn(on("w2"));
  driver.until("step.bandagePanel", "label", "end", 10);
  EXPECT_EQ(step()->GameState_RT1, "bandagePanel");
  tapOn("bandagePanel.btnBandageClose");
  driver.until("step.bandagePanel", "frame", "6", 10);
  EXPECT_EQ(label(on("b2")), "default");
  // The count rises when the bandage is laid, not when a colour is picked: it is 1 here with the
  // plain "default" look, and still 1 after the recolouring below.
  EXPECT_EQ(step()->bandageCount, 1);
  EXPECT_EQ(step()->GameState_RT1, "menu");
  EXPECT_TRUE(clip("panel1.bandage")->visible);
  // A laid bandage takes another colour while fewer than five are on.
  tapOn(on("b2"));
  driver.until("step.bandagePanel", "label", "end", 10);
  tapOn("bandagePanel.bcolor_green");
  driver.until("step.bandagePanel", "frame", "6", 10);
  EXPECT_EQ(label(on("b2")), "bcolor_green");
  EXPECT_EQ(step()->bandageCount, 1);
}

TEST_F(CareTest, BandagesFlyToTheBinOneAtATime) {
  readyForBandages();
  for (int n = 1; n <= Step_RT1::WOUNDS; ++n) layBandage(n, "bcolor_red");
  // The glow and the isBandage flag are read two frames after the fifth bandage; bandages() makes
  // the same pause before its first tap.
  driver.wait(2);
  EXPECT_TRUE(step()->isBandage);
  EXPECT_FALSE(clip(on("b3"))->filters.empty()) << "all five glow, to be tapped off";
  const rt1::TargetPlace& w1 = rt1::kWounds[0];
  const rt1::TargetPlace& w2 = rt1::kWounds[1];
  // Pressed and released by hand because binBandage() waits for the flight to end, and the second
  // tap has to fall while the first bandage is still flying.
  pressAt(w1.x, w1.y);
  releaseAt(w1.x, w1.y);
  EXPECT_TRUE(step()->bin.flying);
  // Two different clips: "b1" in the scene is the copy that flies, while on("b1") is the bandage
  // on the rabbit, already blank.
  EXPECT_EQ(label("b1"), "bcolor_red") << "the flying copy wears the bandage's colour";
  EXPECT_EQ(label(on("b1")), "blank");
  pressAt(w2.x, w2.y);
  releaseAt(w2.x, w2.y);
  EXPECT_EQ(label(on("b2")), "bcolor_red") << "a tap while one flies does nothing";
  driver.until("step.backdustbin", "frame", "1", 20);
  EXPECT_EQ(step()->removebandageCount, 1);
  // The same bandage is tapped again, now with the bin back on frame 1. The count goes from 1 to
  // 2, so the tap made during the flight was dropped and not saved up.
  binBandage(2);
  EXPECT_EQ(step()->removebandageCount, 2);
  for (int n = 3; n <= Step_RT1::WOUNDS; ++n) binBandage(n);
  EXPECT_EQ(label("panel1.bandageChk"), "check");
  EXPECT_FALSE(step()->isBandage);
}

TEST_F(CareTest, TheNailCloseUpClosedAfterThreeNailsStartsAgainOnSixLongNails) {
  showTreatment();
  openNailZoom();
  EXPECT_EQ(step()->currentFrame(), 2) << "the close-up frame";
  // The first cut takes the clipper from nailcutter1. After a cut it is picked up again from
  // nailcutter2 inside inzoompanel, hence the n > 1 press in the loop.
  pressOn("zoomPanel.nailcutter1");
  for (int n = 1; n <= 3; ++n) {
    if (n > 1) pressOn("zoomPanel.inzoompanel.nailcutter2");
    cutNail(n);
  }
  EXPECT_EQ(step()->nailCount, 3);
  tapOn("zoomPanel.btnPanelClose");
  driver.until("step.zoomPanel", "label", "zoomEnd", 10);
  // Three cuts are thrown away: the count falls from 3 to 0, the mark stays "blank" and the
  // clipper is back in its panel, so the step can be started again.
  EXPECT_EQ(step()->nailCount, 0);
  EXPECT_EQ(step()->currentFrame(), 1);
  EXPECT_EQ(label("panel2.nailcutterChk"), "blank");
  EXPECT_TRUE(clip("panel2.nailcutter")->visible);
  openNailZoom();
  for (int n = 1; n <= Step_RT1::NAILS; ++n)
    EXPECT_EQ(frame("zoomPanel.inzoompanel.nail" + std::to_string(n)), 1) << "nail " << n;
  pressOn("zoomPanel.nailcutter1");
  for (int n = 1; n <= Step_RT1::NAILS; ++n) {
    if (n > 1) pressOn("zoomPanel.inzoompanel.nailcutter2");
    cutNail(n);
  }
  // No tap on the X this time: after the sixth cut the close-up closes by itself.
  driver.until("step.zoomPanel", "label", "zoomEnd", 10);
  EXPECT_EQ(label("panel2.nailcutterChk"), "check");
  // Done, the clipper no longer opens the close-up.
  dropOn("panel2.nailcutter", "nailhit1");
  // "nailcutter" is the label openNailZoom() waits for, so any other label here means the drop did
  // not open the close-up.
  EXPECT_NE(label("zoomPanel"), "nailcutter");
  EXPECT_TRUE(clip("panel2.nailcutter")->visible);
}

TEST_F(CareTest, TheInjectionsLineIsTracedFromItsStartToItsEndInOneStroke) {
  showTreatment();
  openInjectionZoom();
  EXPECT_EQ(plays("Injection_RT1"), 1);
  // The end mark before the start mark counts nothing.
  moveTo("zoomPanel.arr.h2");
  moveTo("zoomPanel.arr.h1");
  // Passing h2 first added nothing, so the count is 1 and not 2. The move onto h1 counts without a
  // press in the close-up; it is the release below that sets the count back to 0.
  EXPECT_EQ(step()->trace.lineCounter, 1);
  // A release breaks the stroke.
  releaseOn("zoomPanel.arr.h1");
  EXPECT_EQ(step()->trace.lineCounter, 0);
  moveTo("zoomPanel.arr.h2");
  EXPECT_FALSE(step()->isInjectionActDone);
  // Reaching h2 after the broken stroke gives no shot: the syringe still stands on its first
  // frame. Only the full trace() that follows sets it going.
  EXPECT_EQ(frame("zoomPanel.injection1"), 1);
  trace();
  driver.until("step.zoomPanel", "label", "zoomEnd", 30);
  EXPECT_TRUE(step()->isInjectionActDone);
  EXPECT_EQ(label("panel2.injectionChk"), "check");
  EXPECT_EQ(label("rabbit"), "normal");
}

TEST_F(CareTest, ClosingTheInjectionCloseUpBeforeTheShotStopsTheSyringeAndLeavesItToDo) {
  showTreatment();
  openInjectionZoom();
  // Injection_RT1 is a looping effect, so it has to be stopped explicitly. The stops are counted
  // before the close, so that only one caused by closing can satisfy the check.
  const int stopped = stops("Injection_RT1");
  tapOn("zoomPanel.btnPanelClose");
  driver.until("step.zoomPanel", "label", "zoomEnd", 10);
  EXPECT_GT(stops("Injection_RT1"), stopped);
  EXPECT_FALSE(step()->isInjectionActDone);
  EXPECT_FALSE(step()->LineDraw);
  EXPECT_TRUE(clip("panel2.injection")->visible);
  // Plays the whole step again and asserts its "check" mark, which proves that the early close
  // left the injection able to be done.
  injection();
}

// The close-up closed, by the back key or by its X, while the sixth cut or the shot still
// plays: the nails are cut, or the shot given, once and for good.
struct LastMoveCase {
  // Used as the last part of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  bool nails;  // the sixth cut; otherwise the shot
  bool byBackKey;
};

// CareTest already brings the GoogleTest fixture base, so only the parameter interface is added to
// it.
class LastMoveTest : public CareTest, public ::testing::WithParamInterface<LastMoveCase> {};

TEST_P(LastMoveTest, TheCloseUpClosedDuringTheLastMoveKeepsTheWorkDone) {
  const LastMoveCase& c = GetParam();
  showTreatment();
  if (c.nails) {
    openNailZoom();
    pressOn("zoomPanel.nailcutter1");
    // Stops after five cuts. The sixth is made by hand below, because cutNail() would wait for the
    // clipper's "end" label and so finish the very move that has to be interrupted.
    for (int n = 1; n < Step_RT1::NAILS; ++n) {
      if (n > 1) pressOn("zoomPanel.inzoompanel.nailcutter2");
      cutNail(n);
    }
    pressOn("zoomPanel.inzoompanel.nailcutter2");
    const rt1::NailPlace& at = rt1::kNails[Step_RT1::NAILS - 1];
    // kNails holds places relative to the close-up; adding (400, 240) turns them into stage
    // points, as in cutNail().
    moveAt(400 + at.x, 240 + at.y);
    // The cut is counted as soon as the clipper reaches the nail, while its animation is still to
    // play.
    ASSERT_EQ(step()->nailCount, Step_RT1::NAILS);
    releaseAt(400 + at.x, 240 + at.y);
    // Guards the case itself: had the animation already ended, the close below would interrupt
    // nothing and the test would pass without proving its point.
    ASSERT_LT(frame("zoomPanel.inzoompanel.nailcutter2"), Mc_nailclippercut_127::END)
        << "the sixth cut still plays";
  } else {
    openInjectionZoom();
    trace();
    ASSERT_GT(frame("zoomPanel.injection1"), 1) << "the shot is given";
    ASSERT_LT(frame("zoomPanel.injection1"), injectiontochne_130::DONE) << "and still plays";
  }
  ASSERT_EQ(step()->GameState_RT1, "zoomScreen");
  if (c.byBackKey)
    driver.back();
  else
    tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 20);
  driver.wait(20);  // whatever was still playing in the close-up has ended
  EXPECT_EQ(label("zoomPanel"), "zoomEnd");
  EXPECT_EQ(step()->currentFrame(), 1) << "the scene is back on the bed";
  // Closing and the end of the animation could each complete the step; a count of 1 shows that the
  // star was given once.
  EXPECT_EQ(step()->toolCount, 1) << "one star";
  if (c.nails) {
    EXPECT_EQ(label("panel2.nailcutterChk"), "check");
    EXPECT_TRUE(step()->isNailCuttingDone);
    dropOn("panel2.nailcutter", "nailhit1");
    EXPECT_EQ(frame("zoomPanel"), Mc_RabbitZoom_121::CLOSED_END) << "nothing left to cut";
  } else {
    EXPECT_EQ(label("panel2.injectionChk"), "check");
    EXPECT_TRUE(step()->isInjectionActDone);
    dropOn("panel2.injection", "injectionhit");
    EXPECT_EQ(frame("zoomPanel"), Mc_RabbitZoom_121::CLOSED_END) << "no second shot";
  }
}

// Both last moves are crossed with both ways of closing, giving four tests. The lambda names them
// by case, so one ends in "/SixthCutX" and not in a bare index.
INSTANTIATE_TEST_SUITE_P(CutOrShot, LastMoveTest,
                         ::testing::Values(LastMoveCase{"SixthCutBackKey", true, true},
                                           LastMoveCase{"SixthCutX", true, false},
                                           LastMoveCase{"ShotBackKey", false, true},
                                           LastMoveCase{"ShotX", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CareTest, AMissedSyringeDropLeavesNoDropAreaOverTheWounds) {
  showTreatment();
  dropOn("panel2.injection", "hitstar");
  EXPECT_EQ(frame("zoomPanel"), 1);
  // An area left enabled here would lie over the fourth wound and catch the pointer meant for it,
  // which the bandage laid below would show.
  EXPECT_FALSE(clip("injectionhit")->mouseEnabled);
  // The wound under it still takes its bandage.
  thorns();
  layBandage(4);
  EXPECT_TRUE(step()->done("w4"));
}

TEST_F(CareTest, TheSprayWaitsForTheSeventhStar) {
  showTreatment();
  ASSERT_EQ(label("panel2.sprayChk"), "uncheck");
  tapOn("panel2.spray");
  EXPECT_EQ(frame("sprayPanel"), 1) << "its panel does not open before its turn";
  EXPECT_EQ(step()->GameState_RT1, "menu");
  // Sets the stored choice and the icon as if a spray had been chosen, so the refusal to pick it
  // up comes from the turn and not from a missing choice. The statics outlive the scene; the
  // fixture's constructor resets them for the next test.
  step()->statics.sprayName = "S_rose";
  clip("panel2.spray")->gotoAndStop("S_rose");
  pressOn("panel2.spray");
  EXPECT_FALSE(step()->dragObject) << "nor is it picked up";
  // Untimed, the cure still reaches its eighth star.
  clip("panel2.spray")->gotoAndStop(1);
  // The icon had to return to frame 1 first: with a chosen spray showing, a tap no longer opens
  // the panel that chooseSpray() waits for.
  cureAll();
  EXPECT_EQ(step()->toolCount, 8);
}

TEST_F(CareTest, SprayingSomeAreasLetGoAndTheRestLaterCompletesTheSpray) {
  showTreatment();
  cureAllButTheLast();
  chooseSpray("S_mint");
  EXPECT_EQ(label("panel2.spray"), "S_mint");
  pressOn("panel2.spray");
  EXPECT_EQ(label("Dspray1.inspray"), "S_mint");
  for (int i = 1; i <= 3; ++i) moveTo("hitspray" + std::to_string(i));
  releaseOn("hitspray3");
  // Three areas are sprayed, yet the mark stays "blank": letting go neither completes the step nor
  // loses those areas.
  EXPECT_EQ(label("panel2.sprayChk"), "blank");
  // Chosen once, the icon is picked up and never opens the panel again.
  pressOn("panel2.spray");
  EXPECT_EQ(frame("sprayPanel"), 6);
  // Starts at 4, so the mark can turn to "check" only if areas 1 to 3 were remembered across the
  // release. It does so on the last area, before the spray is let go.
  for (int i = 4; i <= Step_RT1::SPRAY_AREAS; ++i) moveTo("hitspray" + std::to_string(i));
  EXPECT_EQ(label("panel2.sprayChk"), "check");
  EXPECT_EQ(step()->toolCount, 8);
}

}  // namespace
}  // namespace rt1_testing
