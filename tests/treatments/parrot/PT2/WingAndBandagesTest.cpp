// The wing clip (the feathers' puzzle, the clip on the wing, its removal into the bin) and the
// bandages (one on each cooled wound with its colour, then each tapped off into the bin).

#include "PT2Test.hpp"

namespace pt2_testing {
namespace {

std::string inWing(const std::string& name) { return "wingPanel.inpanel." + name; }
std::string slot(const std::string& color) { return inWing("inwings.in" + color + "wing"); }

class WingPanel : public PT2Test {
 protected:
  void SetUp() override {
    showTreatment();
    dropOn("panel1.clip", "hitwing");
    waitUntil("wingPanel", "end", 10);
  }
};

TEST_F(WingPanel, AFeatherFitsOnlyItsOwnPlaceAndTheClipOnlyAfterTheThree) {
  EXPECT_EQ(step()->GameState_T, "wingPanel");
  EXPECT_EQ(step()->currentFrame(), 2);
  EXPECT_FALSE(clip(slot("red"))->visible) << "the places are empty";
  pressOn(inWing("redwing"));
  EXPECT_TRUE(clip(slot("red"))->visible) << "held, the feather shows where it goes";
  EXPECT_EQ(clip(slot("red"))->alpha, 0.5);
  EXPECT_EQ(label("hand"), "h_wing");
  moveTo(slot("blue"));
  releaseOn(slot("blue"));
  EXPECT_FALSE(step()->dragObject);
  EXPECT_FALSE(clip(slot("red"))->visible) << "in the wrong place it goes back";
  EXPECT_TRUE(clip(inWing("redwing"))->visible);
  dropOn("wingPanel.clip1", inWing("inwings"));
  EXPECT_FALSE(step()->isClipActDone) << "the clip waits for the three feathers";
  feathers();
  EXPECT_TRUE(step()->isClipActDone);
  driver.wait(1);
  EXPECT_EQ(step()->currentFrame(), 1);
  EXPECT_TRUE(step()->isClip);
  EXPECT_TRUE(step()->busy) << "every other tool waits for the clip to come off";
  EXPECT_EQ(label("panel1.clipChk"), "blank") << "no star before the bin";
  EXPECT_EQ(frame("parrot.inparrot.wing"), 2);
}

TEST_F(WingPanel, ClosedBeforeTheClipItGivesNothingAndStartsAfreshNextTime) {
  dropOn(inWing("redwing"), slot("red"));
  ASSERT_EQ(step()->wingCount, 1);
  pressOn("wingPanel.btn_wingPanel");
  // One tick after the press: played from its own closing (goback1), not from the clip's.
  EXPECT_EQ(frame("wingPanel"), clip("wingPanel")->frameOf("goback1") + 1);
  driver.release(stage->pointer());
  waitUntil("wingPanel", "wingEnd", 10);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_FALSE(step()->busy);
  EXPECT_TRUE(clip("panel1.clip")->visible);
  EXPECT_EQ(step()->toolCount, 0);
  dropOn("panel1.clip", "hitwing");
  waitUntil("wingPanel", "end", 10);
  EXPECT_FALSE(step()->wingPuzzle.solved());
  EXPECT_FALSE(clip(slot("red"))->visible) << "every place empty again";
  EXPECT_TRUE(clip(inWing("redwing"))->visible);
  feathers();
  clipIntoTheBin();
  EXPECT_EQ(step()->toolCount, 1);
}

TEST_F(WingPanel, WhileTheClipIsOnTheWingOtherToolsArePickedButDoNothing) {
  feathers();
  pressOn("panel2.ice");
  ASSERT_TRUE(step()->holding("Dice"));
  moveTo(wound(1), 6);
  EXPECT_EQ(frame(wound(1)), 1);
  releaseOn(wound(1));
  dropOn("panel2.injection", "injectionhit");
  EXPECT_FALSE(step()->trace.shown);
  clipIntoTheBin();
  EXPECT_FALSE(step()->busy);
  EXPECT_EQ(frame("parrot.inparrot.wing"), 3) << "the wing mended";
  EXPECT_EQ(step()->patientPose(), "happy");
}

// A tool picked and put back while the clip is to come off the wing leaves the hand on the clip.
TEST_F(WingPanel, APutBackLeavesTheHandOnTheClipStillOnTheWing) {
  feathers();
  driver.wait(Step_PT2::CLIP_HINT_FRAMES + 1);
  ASSERT_EQ(label("hand"), "h_removeclip");
  pressOn("panel2.ice");
  ASSERT_TRUE(step()->holding("Dice"));
  releaseOn("panel2.ice");
  ASSERT_FALSE(step()->dragObject);
  for (int t = 0; t < Step_PT2::CLIP_HINT_FRAMES; ++t) {
    EXPECT_EQ(label("hand"), "h_removeclip") << "frame " << t;
    driver.wait(1);
  }
  clipIntoTheBin();
}

// The clip taken off rides on the finger; the back key, and the exit question, put it back on
// the wing, so that it can still be taken off and thrown away.
TEST_F(WingPanel, TheClipOnTheFingerGoesBackOnTheWingByTheBackKeyOrTheExitQuestion) {
  feathers();
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "back key" : "back button");
    driver.wait(Step_PT2::CLIP_HINT_FRAMES + 1);
    pressOn("hitclip");
    ASSERT_TRUE(step()->holding("Dclip2"));
    EXPECT_EQ(frame("frontdustbin"), 2);
    if (byKey) {
      backKey();
    } else {
      step()->openExitPopup();
      waitUntil("exitPopup", "end", 10);
      tapOn("exitPopup.btnNo");
    }
    EXPECT_FALSE(step()->dragObject);
    EXPECT_TRUE(step()->isClip) << "the clip is back on the wing, to come off";
    EXPECT_FALSE(step()->isClipRemoved);
    EXPECT_EQ(frame("frontdustbin"), 1);
    driver.wait(1);
    EXPECT_EQ(frame("parrot.inparrot.wing"), 2);
    EXPECT_EQ(step()->GameState_T, "menu") << "the key took the clip, not the treatment";
  }
  clipIntoTheBin();
  EXPECT_EQ(step()->toolCount, 1);
}

class Bandages : public PT2Test {
 protected:
  void SetUp() override {
    showTreatment();
    ice();
    settle();
  }
};

TEST_F(PT2Test, TheBandageWaitsForACooledWound) {
  showTreatment();
  pressOn("panel1.bandage");
  EXPECT_FALSE(step()->dragObject) << "its mark says not yet";
  pressOn("panel2.ice");
  moveTo(wound(1), 6);
  releaseOn("writingPad");
  settle();
  EXPECT_EQ(label("panel1.bandageChk"), "uncheck");
}

// Released anywhere but on a cooled wound without a bandage, the bandage goes back.
TEST_F(Bandages, ABandageGoesOnlyOnACooledWoundWithoutOne) {
  dropOn("panel1.bandage", "bodyhit");
  EXPECT_EQ(step()->bandageCount, 0);
  bandageOn(1, "bcolorgreen");
  EXPECT_EQ(step()->Cbandage[1], "bcolorgreen");
  driver.wait(1);
  EXPECT_EQ(label(bandageOn(1)), "bcolorgreen");
  EXPECT_EQ(label(wound(1)), "blank");
  dropOn("panel1.bandage", bandageOn(1));
  EXPECT_EQ(step()->bandageCount, 1) << "a bandaged wound takes no second";
  EXPECT_FALSE(step()->dragObject);
  EXPECT_TRUE(clip("panel1.bandage")->visible);
}

TEST_F(Bandages, ATapOpensTheColoursUntilBothAreOnThenTakesOneOffAtATime) {
  bandageOn(1, "bcolorgreen");
  tapOn(bandageOn(1));
  waitUntil("bandagePanel", "end", 10);
  tapOn("bandagePanel.inpanel.bcoloryellow");
  waitUntil("bandagePanel", "bandageEnd", 10);
  EXPECT_EQ(step()->Cbandage[1], "bcoloryellow") << "a second colour for the same bandage";
  EXPECT_EQ(step()->bandageCount, 1);
  bandageOn(2, "bcolorred");
  EXPECT_TRUE(step()->isBandage);
  EXPECT_FALSE(step()->isWait);
  driver.wait(1);
  EXPECT_FALSE(clip(bandageOn(1))->filters.empty()) << "both glow to be taken off";
  tapOn(bandageOn(1));
  EXPECT_TRUE(step()->bin.flying);
  EXPECT_TRUE(clip("bandage1")->visible) << "the bandage flies to the bin";
  EXPECT_EQ(label("bandage1"), "bcoloryellow");
  tapOn(bandageOn(2));
  EXPECT_EQ(step()->removebandageCount, 1) << "one flight at a time";
  EXPECT_EQ(label(bandageOn(2)), "bcolorred");
  driver.wait(14);
  EXPECT_FALSE(step()->bin.flying);
  EXPECT_EQ(clip("bandage1")->x, Step_PT2::PARKED_X);
  tapBandageOff(2);
  EXPECT_EQ(label("panel1.bandageChk"), "check");
  EXPECT_TRUE(step()->isWait);
  EXPECT_EQ(step()->patientPose(), "happy");
  EXPECT_EQ(label(wound(1)), "blank");
  EXPECT_EQ(label(bandageOn(2)), "blank");
}

// The parrot changes pose while the colour panel is open: the colour still reaches the bandage
// it wears now.
TEST_F(Bandages, AColourChosenAfterAPoseChangeReachesTheBandageShown) {
  dropOn("panel1.bandage", wound(2));
  waitUntil("bandagePanel", "end", 10);
  step()->patientTo("sing");
  driver.wait(1);
  tapOn("bandagePanel.inpanel.bcolorpurple");
  EXPECT_EQ(label(bandageOn(2)), "bcolorpurple");
  step()->patientTo("sad");
  driver.wait(1);
  EXPECT_EQ(label(bandageOn(2)), "bcolorpurple");
}

// A close-up closing runs the scene's start steps again: a bandage in flight lands all the
// same, and the next one can be taken off.
TEST_F(Bandages, ABandageInFlightLandsThoughACloseUpClosesMeanwhile) {
  bandageOn(1, "bcolorgreen");
  bandageOn(2, "bcolorred");
  driver.wait(Step_PT2::BANDAGE_GLOW_FRAMES + 1);
  tapOn(bandageOn(1));
  ASSERT_TRUE(step()->bin.flying);
  dropOn("panel1.saline", "injectionhit");
  ASSERT_EQ(step()->GameState_T, "zoomScreen");
  backKey();
  ASSERT_EQ(step()->currentFrame(), 1);
  driver.wait(14);
  EXPECT_FALSE(step()->bin.flying) << "the flight ended";
  EXPECT_EQ(clip("bandage1")->x, Step_PT2::PARKED_X);
  tapBandageOff(2);
  EXPECT_EQ(label("panel1.bandageChk"), "check");
}

}  // namespace
}  // namespace pt2_testing
