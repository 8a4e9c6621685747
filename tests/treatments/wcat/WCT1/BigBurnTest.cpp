// The big burn: the foam and the cat's paw, the bandage in its colour, re-coloured, and the
// scissors that cut it off.

#include "BurnsTest.hpp"

namespace wct1_testing {
namespace {

class BigBurnTest : public BurnsTest {
 protected:
  // Plays what the foam's mark waits for, and no more. The ointment needs the injections, and the
  // foam needs both the sponge and the ointment. The fan is left out because no later step depends
  // on it, so a scene prepared here still has its smoke and stands one star short of the full
  // order.
  void readyForFoam() {
    showTreatment();
    injections();
    sponge();
    ointment();
  }
  void readyForBandage() {
    readyForFoam();
    foam();
  }
};

// The fifth rub starts the foam and the paw; the step ends with the foam, rubbing or not.
TEST_F(BigBurnTest, TheFifthFoamRubRaisesThePawAndTheFoamEndsTheStep) {
  readyForFoam();
  pressOn("panel2.foam");
  // Stops one rub short of the threshold, so the frame must still be 1; the single move that
  // follows is the one that starts the foam.
  moveTo(onCat("bigspot"), Step_WCT1::FOAM_RUBS - 1);
  EXPECT_EQ(frame("foam1"), 1);
  moveTo(onCat("bigspot"));
  EXPECT_EQ(label("cat"), "panja");
  EXPECT_GT(frame("foam1"), 1);
  EXPECT_EQ(plays("CatNegative1_WCT1"), 1);
  releaseOn("room");
  driver.wait(1);
  // The flag reads the other way round from its name: true means the tools are locked. The two
  // presses below therefore pick up nothing, and the flag falls again once the step has ended.
  EXPECT_TRUE(step()->isClickable) << "the paw is up: no tool now";
  pressOn("panel1.bandage");
  pressOn("panel2.fan");
  EXPECT_FALSE(step()->dragObject);
  releaseOn("room");
  waitUntil("panel2.foamChk", "check", 30);
  EXPECT_FALSE(step()->isClickable);
  EXPECT_EQ(label("cat"), "happy");
  EXPECT_EQ(label(onCat("bigspot")), "end");
}

// The meow waits while the tools are locked (the paw up under the foam): its count stands at
// 0 and starts from there once the tools are free again.
TEST_F(BigBurnTest, TheMeowCountWaitsWhileTheToolsAreLocked) {
  readyForFoam();
  pressOn("panel2.foam");
  moveTo(onCat("bigspot"), Step_WCT1::FOAM_RUBS);
  releaseOn("room");
  driver.wait(1);
  ASSERT_TRUE(step()->isClickable);
  // Counts the locked frames one at a time. The cap of 40 turns a lock that never opens into a
  // failed assertion below instead of an endless loop.
  int locked = 0;
  for (; locked < 40 && step()->isClickable; ++locked) {
    EXPECT_LE(step()->responseTime, 1) << "locked frame " << locked;
    driver.wait(1);
  }
  ASSERT_FALSE(step()->isClickable);
  // Gives the last check its force. With at least 6 locked frames and 3 more waited after them, a
  // count that had run on through the lock would be near 9, above the limit of 5.
  EXPECT_GT(locked, 5);
  driver.wait(3);
  EXPECT_LE(step()->responseTime, 5) << "counted again from 0";
}

TEST_F(BigBurnTest, AFoamStillHeldWhenTheFoamEndsIsPutAway) {
  readyForFoam();
  pressOn("panel2.foam");
  moveTo(onCat("bigspot"), Step_WCT1::FOAM_RUBS);
  // The finger is never lifted here. The loop leaves on the very frame the step is done, so the
  // empty drag object is checked at that moment and not some frames later.
  for (int i = 0; i < 30 && !step()->isFoamActDone; ++i) driver.wait();
  EXPECT_TRUE(step()->isFoamActDone);
  EXPECT_FALSE(step()->dragObject);
  EXPECT_TRUE(shows("panel2.foam"));
}

TEST_F(BigBurnTest, TheBandageGoesOnPlainAndClosingThePanelStillBringsTheScissors) {
  readyForBandage();
  dropOn("panel1.bandage", "cat");
  EXPECT_EQ(step()->GameState_T, "bandagePanel");
  EXPECT_EQ(label(onCat("bandage1.inb")), "default");
  waitUntil("bandagePanel", "end", 10);
  // Cleared once the panel is open, so that the single highlight sound expected below can only
  // come from closing it.
  recorder().clear();
  tapOn("bandagePanel.btnBandageClose");
  // The state returns to the menu at the tap itself, while the step counts as done only when the
  // panel has played on to its closing label.
  EXPECT_EQ(step()->GameState_T, "menu");
  waitUntil("bandagePanel", "bandageEnd", 10);
  EXPECT_TRUE(step()->isBandageActDone);
  EXPECT_EQ(label(onCat("bigspot")), "blank") << "under the bandage";
  driver.until("step.tray", "frame", "2", 10);
  EXPECT_EQ(plays("HighlightSound_WCT1"), 1);
  EXPECT_EQ(label(onCat("bandage1.inb")), "default");
  EXPECT_FALSE(clip("tray.intray.scissor")->filters.empty()) << "the scissors glow";
}

TEST_F(BigBurnTest, APickedColourStaysOnEveryPoseAndTheBackKeyThenAsksToLeave) {
  readyForBandage();
  bandage("bcolorgreen");
  EXPECT_EQ(step()->GameState_T, "menu");
  // Changes the pose directly instead of waiting for the meow to come round. The bandage is looked
  // up again through the new pose, so the colour has to be put on it afresh.
  step()->patientTo("meow");
  driver.wait(1);
  EXPECT_EQ(label(onCat("bandage1.inb")), "bcolorgreen") << "a fresh pose wears the same bandage";
  driver.back();
  EXPECT_EQ(step()->GameState_T, "exitPopup");
}

TEST_F(BigBurnTest, ATapOnTheBandageChangesItsColourWithoutBringingASecondTray) {
  readyForBandage();
  bandage("bcolorpink");
  driver.until("step.tray", "frame", "2", 10);
  for (const char* tap : {"panel1.bandage", "cat.incat.body.bandage1.inb"}) {
    SCOPED_TRACE(tap);
    // Each pass starts with an empty record, so the count of 1 below belongs to this tap alone and
    // not to the first bandaging or the pass before.
    recorder().clear();
    tapOn(tap);
    EXPECT_FALSE(step()->dragObject) << "a tap, not a drag";
    EXPECT_EQ(step()->GameState_T, "bandagePanel");
    waitUntil("bandagePanel", "end", 10);
    tapOn("bandagePanel.inpanel.bcoloryellow");
    waitUntil("bandagePanel", "bandageEnd", 10);
    // Lets the tray's whole delay go by before looking: the highlight has had time to sound, and a
    // tray that started over would no longer stand at frame 2.
    driver.wait(Step_WCT1::TRAY_WAIT);
    EXPECT_EQ(label(onCat("bandage1.inb")), "bcoloryellow");
    EXPECT_EQ(plays("HighlightSound_WCT1"), 1) << "the scissors are called again";
    EXPECT_EQ(frame("tray"), 2);
  }
}

TEST_F(BigBurnTest, ScissorsOffTheCatGoBackAndOnItCutTheBandageForGood) {
  readyForBandage();
  bandage();
  driver.until("step.tray", "frame", "2", 10);
  // A miss costs nothing: the scissors are back on the tray and the tools stay free, so the same
  // drag can be tried again at once. Only the drop on the cat locks the tools.
  dropOn("tray.intray.scissor", "writingPad");
  EXPECT_TRUE(shows("tray.intray.scissor"));
  EXPECT_FALSE(step()->isClickable);
  dropOn("tray.intray.scissor", "cat");
  EXPECT_EQ(label("cat"), "scissorDrop");
  EXPECT_TRUE(step()->isClickable);
  EXPECT_TRUE(recorder().isPlaying("ScissorSound_GamePlay"));
  waitUntil("panel1.bandageChk", "check", 30);
  EXPECT_FALSE(recorder().isPlaying("ScissorSound_GamePlay"));
  EXPECT_EQ(label("cat"), "happy");
  // The happy pose is a new one; the frame waited here lets its bandage and burn take their blank
  // labels before they are read.
  driver.wait(1);
  EXPECT_EQ(label(onCat("bandage1")), "blank");
  EXPECT_EQ(label(onCat("bigspot")), "blank");
  waitUntil("tray", "goback", 5);
  tapOn("panel1.bandage");
  EXPECT_EQ(step()->GameState_T, "menu") << "a cut bandage opens no colours";
  EXPECT_FALSE(step()->dragObject);
}

}  // namespace
}  // namespace wct1_testing
