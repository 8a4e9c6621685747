// The x-ray, the bone puzzle under the gauze band, the bandages with their bin, and the
// polisher, step by step.

#include "TT1Test.hpp"
#include "treatments/turtle/TT1/patient/Mc_Turtle_6.hpp"
#include "treatments/turtle/TT1/props/Props_TT1.hpp"

namespace tt1_testing {
namespace {

class BonesStepsTest : public TT1Test {
 protected:
  void SetUp() override { showTreatment(); }
  void holdXray() {
    pressOn("panel1.xraymachine");
    ASSERT_TRUE(step()->holding("Dxraymachine"));
  }
  std::string crackFrame() { return std::to_string(frame("blackturtle.shell")); }
  void applyAll() {
    for (int i = 1; i <= Step_TT1::WOUNDS; ++i) {
      dropOn("panel1.bandage", wound(i));
      waitUntil("bandagePanel", "end", 10);
      tapOn("bandagePanel.inpanel.bcolorgreen");
      waitUntil("bandagePanel", "bandageEnd", 10);
    }
  }
};

// Nine moves show nothing, the tenth shows the crack, also over two drags; over the crack
// before it shows, the machine finds nothing.
TEST_F(BonesStepsTest, TheTenthXrayMoveShowsTheCrackAcrossDrags) {
  holdXray();
  EXPECT_TRUE(clip("blackturtle")->visible) << "the view shows under the machine";
  moveTo("hitxraybone", 5);
  moveTo("turtle");
  EXPECT_EQ(crackFrame(), "1");
  driver.release(stage->pointer());
  EXPECT_EQ(clip("blackpatch")->x, Step_TT1::PARKED_X);
  EXPECT_FALSE(clip("blackturtle")->visible);
  EXPECT_FALSE(step()->isScan) << "released over the crack before it shows: nothing found";
  holdXray();
  moveTo("turtle", 3);
  EXPECT_EQ(crackFrame(), "1") << "nine moves";
  moveTo("turtle");
  EXPECT_EQ(crackFrame(), "2") << "the tenth";
  EXPECT_FALSE(step()->isScan) << "shown away from the crack: not found yet";
  driver.release(stage->pointer());
  holdXray();
  EXPECT_EQ(crackFrame(), "2") << "once shown it stays shown";
  moveTo("hitxraybone");
  EXPECT_TRUE(step()->isScan);
  EXPECT_EQ(plays("Found_TT1"), 1);
}

// For 30 frames the machine and the red light stay: no tool is picked, the back key and the
// back button do nothing; then the star, and the gauze band becomes available.
TEST_F(BonesStepsTest, TheRedLightHoldsThirtyFramesWithoutPicksOrTheWayOut) {
  holdXray();
  moveTo("turtle", 9);
  moveTo("hitxraybone");
  ASSERT_TRUE(step()->isScan);
  driver.release(stage->pointer());
  EXPECT_EQ(frame("redlight"), 2);
  EXPECT_EQ(label("panel2.gauzebandChk"), "uncheck");
  pressOn("panel1.towel");
  EXPECT_FALSE(step()->dragObject) << "no pick during the scan";
  releaseOn("panel1.towel");
  driver.back();
  tapOn("btn_Back");
  driver.wait(3);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("exitPopup"), 1);
  for (int i = 0; i < 40 && step()->isScan; ++i) driver.wait(1);
  EXPECT_FALSE(step()->isScan);
  EXPECT_EQ(frame("redlight"), 1);
  EXPECT_EQ(clip("Dxraymachine")->x, Step_TT1::PARKED_X);
  EXPECT_EQ(label("panel1.xraymachineChk"), "check");
  EXPECT_EQ(label("panel2.gauzebandChk"), "blank");
  EXPECT_EQ(step()->toolCount, 1);
  // Used again the x-ray finds nothing more.
  holdXray();
  moveTo("hitxraybone", 3);
  EXPECT_FALSE(step()->isScan);
  driver.release(stage->pointer());
  EXPECT_EQ(step()->toolCount, 1);
}

// The bones cannot be joined before the x-ray: the gauze band's mark keeps it in its tray.
TEST_F(BonesStepsTest, TheGauzeBandWaitsForTheXray) {
  dropOn("panel2.gauzeband", "backhit");
  driver.wait(3);
  EXPECT_FALSE(step()->dragObject);
  EXPECT_EQ(frame("zoomPanel"), 1);
  EXPECT_FALSE(step()->isBoneActDone);
  xray();
  settle();
  openCloseUp("panel2.gauzeband");
  EXPECT_FALSE(clip("panel2.gauzeband")->visible) << "its icon stays away while it works";
  EXPECT_EQ(label("turtle"), "bodyinnormal");
  EXPECT_EQ(label("zoomPanel.inpanel"), "gauzeband");
  for (int i = 1; i <= Step_TT1::BONES; ++i)
    EXPECT_EQ(frame("zoomPanel.inpanel.inbone" + std::to_string(i)), 2) << "broken";
}

// A bone held in the close-up: the hint hand points at the break it goes to, not at the
// bone's empty place (on it or just beside it, clear of its words).
TEST_F(BonesStepsTest, TheHeldBonesHintPointsAtItsBreak) {
  xray();
  settle();
  openCloseUp("panel2.gauzeband");
  for (int i : {1, 4, 6}) {
    const std::string k = std::to_string(i);
    pressOn("zoomPanel.inpanel.bone" + k);
    ASSERT_TRUE(step()->holding("Dbone" + k));
    moveTo("zoomPanel.inpanel.inbone" + std::to_string(i % 6 + 1));
    EXPECT_EQ(label("hand"), "h_bone" + k);
    const auto pointer = step()->hand()->child("pointer")->getBounds(step().get());
    const auto aim = clip("zoomPanel.inpanel.inbone" + k)->getBounds(step().get());
    ASSERT_TRUE(aim && pointer);
    constexpr double beside = 5;
    EXPECT_TRUE(pointer->x < aim->x + aim->width + beside &&
                aim->x < pointer->x + pointer->width + beside &&
                pointer->y < aim->y + aim->height + beside &&
                aim->y < pointer->y + pointer->height + beside)
        << "bone " << k;
    releaseOn("zoomPanel.inpanel.bone" + k);
  }
}

TEST_F(BonesStepsTest, TheBonePuzzleClosedEarlyResetsAndShowsEveryBreakBrokenAgain) {
  xray();
  settle();
  openCloseUp("panel2.gauzeband");
  // A bone over another bone's break is not joined.
  dropOn("zoomPanel.inpanel.bone1", "zoomPanel.inpanel.inbone2");
  EXPECT_EQ(step()->boneCount, 0);
  EXPECT_TRUE(clip("zoomPanel.inpanel.bone1")->visible);
  joinBones(3);
  EXPECT_EQ(step()->boneCount, 3);
  EXPECT_EQ(frame("zoomPanel.inpanel.inbone1"), 1);
  tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(step()->boneCount, 0);
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_TRUE(clip("panel2.gauzeband")->visible);
  openCloseUp("panel2.gauzeband");
  for (int i = 1; i <= Step_TT1::BONES; ++i) {
    const std::string k = std::to_string(i);
    EXPECT_EQ(frame("zoomPanel.inpanel.inbone" + k), 2) << "break " << k;
    EXPECT_TRUE(clip("zoomPanel.inpanel.bone" + k)->visible) << "bone " << k;
  }
  joinBones();
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(label("panel2.gauzebandChk"), "check");
  EXPECT_EQ(step()->toolCount, 2);
  // After the bones are joined the x-ray shows a whole shell.
  settle();
  holdXray();
  moveTo("hitxraybone", 12);
  EXPECT_EQ(crackFrame(), "1");
  EXPECT_FALSE(step()->isScan);
  driver.release(stage->pointer());
}

TEST_F(BonesStepsTest, ABandageGoesOnlyOnAnOpenCutAndTheColourStaysInEveryPose) {
  dropOn("panel1.bandage", "backhit");
  EXPECT_EQ(step()->GameState_T, "menu") << "not on a cut";
  dropOn("panel1.bandage", wound(2));
  waitUntil("bandagePanel", "end", 10);
  EXPECT_EQ(step()->GameState_T, "bandagePanel");
  EXPECT_FALSE(clip("panel1.bandage")->visible);
  tapOn("bandagePanel.btnBandageClose");
  waitUntil("bandagePanel", "bandageEnd", 10);
  EXPECT_TRUE(clip("panel1.bandage")->visible);
  EXPECT_EQ(label("turtle.inturtle.shell.bandage2"), "default") << "closed without a colour";
  dropOn("panel1.bandage", "wound2");  // where the covered cut is
  EXPECT_EQ(frame("bandagePanel"), Mc_pet_bandage_149::CLOSED_END) << "that cut has one";
  EXPECT_EQ(step()->bandageCount, 1);
  // Tapped before the bin phase, the bandage takes a new colour.
  settle();
  tapOn("turtle.inturtle.shell.bandage2");
  waitUntil("bandagePanel", "end", 10);
  tapOn("bandagePanel.inpanel.bcolorpurple");
  waitUntil("bandagePanel", "bandageEnd", 10);
  EXPECT_EQ(step()->bandageCount, 1) << "a new colour counts no bandage";
  for (const char* pose : {"laugh", "bodyin", "normal"}) {
    step()->patientTo(pose);
    EXPECT_EQ(label("turtle.inturtle.shell.bandage2"), "bcolorpurple") << pose;
    EXPECT_EQ(label("turtle.inturtle.shell.wound2"), "blank") << pose;
  }
}

// In the bin phase all four bandages can be tapped; a tap during a flight is ignored; each
// flies from the finger to the bin; the fourth gives the star without a laugh.
TEST_F(BonesStepsTest, AllFourBandagesAreTappedOffIntoTheBinOneFlightAtATime) {
  applyAll();
  ASSERT_TRUE(step()->isBandage);
  driver.wait(1);
  for (int i = 1; i <= Step_TT1::WOUNDS; ++i) EXPECT_TRUE(step()->clickbandage[std::size_t(i)]);
  tapOn("turtle.inturtle.shell.bandage3");
  EXPECT_TRUE(step()->bin.flying);
  EXPECT_EQ(frame("backdustbin"), 2);
  EXPECT_EQ(label("turtle.inturtle.shell.bandage3"), "blank");
  tapOn("turtle.inturtle.shell.bandage1");
  EXPECT_EQ(step()->removebandageCount, 1) << "ignored during the flight";
  EXPECT_EQ(label("turtle.inturtle.shell.bandage1"), "bcolorgreen");
  for (int t = 0; t < 30 && step()->bin.flying; ++t) driver.wait(1);
  EXPECT_EQ(label("bandage3"), "blank");
  EXPECT_EQ(frame("backdustbin"), 1);
  for (int i : {1, 2, 4}) {
    tapOn("turtle.inturtle.shell.bandage" + std::to_string(i));
    for (int t = 0; t < 30 && step()->bin.flying; ++t) driver.wait(1);
  }
  EXPECT_EQ(label("panel1.bandageChk"), "check");
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_NE(label("turtle"), "laugh");
  EXPECT_FALSE(step()->isBandage);
}

TEST_F(BonesStepsTest, ABandageFliesFromTheFingerNotFromItsOwnPlace) {
  applyAll();
  driver.wait(1);
  auto copy = clip("bandage1");
  const rt::Point own{copy->x, copy->y};
  // The finger near the bandage's edge, the tap taken at once (no tick moves the flight on).
  const rt::Point finger{own.x + 18, own.y - 8};
  driver.move(finger);
  step()->tapBandage(1);
  ASSERT_TRUE(step()->bin.flying);
  EXPECT_DOUBLE_EQ(copy->x, finger.x);
  EXPECT_DOUBLE_EQ(copy->y, finger.y);
  for (int t = 0; t < 30 && step()->bin.flying; ++t) driver.wait(1);
  EXPECT_EQ(copy->x, Step_TT1::PARKED_X) << "landed in the bin and put away";
}

TEST_F(BonesStepsTest, ThePolisherWaitsForTheSeventhStarAndShinesEachAreaOnce) {
  pressOn("panel2.polisher");
  EXPECT_FALSE(step()->dragObject) << "not yet available";
  releaseOn("panel2.polisher");
  cureAllButTheLast();
  EXPECT_EQ(step()->toolCount, 7);
  EXPECT_EQ(label("panel2.polisherChk"), "blank");
  settle();
  pressOn("panel2.polisher");
  ASSERT_TRUE(step()->holding("Dpolisher"));
  const auto polishSounds = [this] { return plays("TurtlePolish_TT1"); };
  moveTo("backhit1");
  moveTo("backhit3");
  EXPECT_EQ(polishSounds(), 0) << "areas 1 and 3 are quiet";
  moveTo("backhit1", 3);
  moveTo("backhit2");
  EXPECT_EQ(polishSounds(), 1);
  EXPECT_FALSE(step()->isPolishDone);
  moveTo("backhit4");
  EXPECT_EQ(polishSounds(), 2);
  EXPECT_TRUE(step()->isPolishDone);
  EXPECT_EQ(frame("turtle.inturtle.shell"), 2) << "the shell shines";
  EXPECT_TRUE(step()->isClickable);
  driver.release(stage->pointer());
  pressOn("panel1.towel");
  EXPECT_FALSE(step()->dragObject) << "no pick while the glow plays";
  releaseOn("panel1.towel");
  driver.wait(Turtttlglowss_46::END);
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_EQ(label("panel2.polisherChk"), "check");
}

// The glow's end acts once: the laugh that follows rebuilds the shining shell in every pose,
// and neither that nor a second call gives a ninth star inside the end delay.
TEST_F(BonesStepsTest, ThePolishGivesItsStarOnce) {
  cureAll();
  ASSERT_EQ(step()->toolCount, 8);
  const int stars = plays("StarSound_TT1");
  step()->patientTo("normal");
  step()->patientTo("laugh");
  driver.wait(Turtttlglowss_46::END + 2);
  step()->afterPolish();
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_EQ(plays("StarSound_TT1"), stars);
  waitUntil("completePopup", "end", 60);
}

}  // namespace
}  // namespace tt1_testing
