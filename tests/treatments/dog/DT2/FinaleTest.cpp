// The ear drops mixed in the glass's order, the drops at the ear, and the music toy: chosen,
// given, its tune, and the one end of play.

#include "DT2Test.hpp"
#include "support/captions_clear.hpp"
#include "treatments/dog/DT2/panels/Panels_DT2.hpp"

namespace dt2_testing {
namespace {

class DT2FinaleTest : public DT2Test {
 protected:
  void readyForTheDrops() {
    showTreatment();
    tweezers();
    magnifier();
    wax();
    driver.wait(30);
  }
  void openDrops() {
    tapOn("panel2.eardrop");
    waitUntil("dropPanel", "end", 10);
    ASSERT_EQ(step()->GameState_T, "dropPanel");
    ASSERT_EQ(step()->currentFrame(), 2);
  }
  std::string glassLabel() { return label("dropPanel.inpanel.glass"); }
};

// With the green tube on the finger the hand points at the glass from under it: every word of
// the panel stays readable.
TEST_F(DT2FinaleTest, TheHandAtTheGlassLeavesItsWordsReadable) {
  readyForTheDrops();
  openDrops();
  pressOn("dropPanel.inpanel.greentube");
  driver.move({250, 400});
  for (int t = 0; t < 10 && label("hand") != "h_glass"; ++t) driver.wait(1);
  ASSERT_EQ(label("hand"), "h_glass");
  for (const std::string& line : testing_support::coveredCaptions(
           *step(), *step()->child("dropPanel"), step()->dragObject.get()))
    ADD_FAILURE() << line;
}

// Only the tube the glass's label names pours; the others, and both bottles, go back.
TEST_F(DT2FinaleTest, TheGlassTakesTheTubesInTheOrderItsLabelsSay) {
  struct Pour {
    const char* tube;
    bool pours;
    const char* glassAfter;  // the glass's label once it has settled
  };
  const Pour pours[] = {
      {"pinktube", false, "dropgreentube"},    {"orangebottle", false, "dropgreentube"},
      {"greentube", true, "droppinktube"},     {"greentube", false, "droppinktube"},
      {"bluetube", false, "droppinktube"},     {"pinktube", true, "dropbluetube"},
      {"purplebottle", false, "dropbluetube"}, {"bluetube", true, ""},
  };
  readyForTheDrops();
  openDrops();
  for (const Pour& p : pours) {
    SCOPED_TRACE(p.tube);
    if (frame("dropPanel.inpanel." + std::string(p.tube)) == 2) continue;  // poured already
    recorder().clear();
    dropOn("dropPanel.inpanel." + std::string(p.tube), "dropPanel.inpanel.glass");
    EXPECT_EQ(plays("PourSound_DT2"), p.pours ? 1 : 0);
    EXPECT_EQ(plays("DropSound_DT2"), p.pours ? 0 : 1);
    if (*p.glassAfter) {
      driver.wait(9);
      EXPECT_EQ(glassLabel(), p.glassAfter);
    }
  }
  waitUntil("dropPanel", "dropPanelEnd", 20);
  EXPECT_EQ(frame("panel2.eardrop"), 2) << "the full mix fills the bottle";
  EXPECT_TRUE(step()->isWait);
}

// The blue pour holds every pick; the panel closed meanwhile stops the glass and the bottle
// stays empty, however often; the panel opens again and a full mix fills it.
TEST_F(DT2FinaleTest, ThePanelClosedDuringTheLastPourLeavesTheBottleEmpty) {
  readyForTheDrops();
  openDrops();
  for (const char* tube : {"greentube", "pinktube", "bluetube"}) {
    dropOn(std::string("dropPanel.inpanel.") + tube, "dropPanel.inpanel.glass");
    if (std::string(tube) != "bluetube") driver.wait(9);
  }
  EXPECT_TRUE(step()->isClickable) << "no tool is picked up during the blue pour";
  driver.wait(8);  // the glass at frame 27: the mix is ready
  ASSERT_TRUE(step()->isDropReady);
  tapOn("dropPanel.btn_DropPanel");
  driver.wait(10);
  EXPECT_EQ(label("dropPanel"), "dropPanelEnd");
  EXPECT_EQ(frame("panel2.eardrop"), 1) << "the bottle stays empty";
  EXPECT_FALSE(step()->isClickable);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(step()->currentFrame(), 1);
  openDrops();
  EXPECT_EQ(glassLabel(), "dropgreentube") << "the mix starts over";
  driver.back();
  EXPECT_EQ(frame("panel2.eardrop"), 1);
  openDrops();
  mix();
  EXPECT_EQ(frame("panel2.eardrop"), 2);
}

// Three passes over the ready dropper give three drops; a pass while a drop falls counts nothing.
TEST_F(DT2FinaleTest, EachDropNeedsTheDropperReadyAgain) {
  readyForTheDrops();
  openDrops();
  mix();
  dropOn("panel2.eardrop", "hitear");
  EXPECT_EQ(frame("panel2.eardrop"), 3) << "the bottle at the ear";
  EXPECT_TRUE(step()->busy);
  moveOver("eardrop1");
  EXPECT_EQ(step()->earDrops.dropped, 1);
  moveOver("eardrop1", 2);
  EXPECT_EQ(step()->earDrops.dropped, 1) << "a drop is falling";
  driver.wait(8);
  moveOver("eardrop1");
  driver.wait(8);
  moveOver("eardrop1", 2);
  driver.wait(8);
  EXPECT_TRUE(step()->isEarDropActDone);
  EXPECT_FALSE(step()->busy);
  EXPECT_EQ(label("eardrop1"), "blank");
  EXPECT_EQ(frame("panel2.eardrop"), 2);
  EXPECT_EQ(label("panel2.eardropChk"), "check");
  recorder().clear();
  dropOn("panel2.eardrop", "hitear");
  EXPECT_EQ(plays("DropSound_DT2"), 1) << "after the drops the bottle goes back";
}

// The slot: a tap opens the toys; a press on a toy before the panel stands open chooses
// nothing; the chosen toy is in the slot, and a second tap picks it up instead of reopening.
TEST_F(DT2FinaleTest, TheToyIsChosenFromItsPanelAndGivenToTheDog) {
  showTreatment();
  cureAllButTheLast();
  driver.until("step.tray.intray", "frame", "2", 80);
  tapOn("tray.intray.headphone");
  EXPECT_EQ(step()->GameState_T, "foodPanel");
  EXPECT_FALSE(step()->isWaitP);
  clip("foodPanel")->gotoAndStop(2);  // still opening
  EXPECT_FALSE(step()->foodPanel.choose(*step(), "FD_piano"));
  EXPECT_EQ(step()->foodName, "null") << "nothing is chosen before the panel stands open";
  clip("foodPanel")->gotoAndPlay(3);
  waitUntil("foodPanel", "end", 10);
  tapOn("foodPanel.inpanel.FD_drum");
  driver.until("step.foodPanel", "frame", "1", 10);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(label("tray.intray.headphone"), "FD_drum");
  pressOn("tray.intray.headphone");
  EXPECT_TRUE(step()->holding("Dheadphone")) << "a filled slot gives its toy";
  EXPECT_EQ(frame("foodPanel"), 1);
  moveTo("panel1.earbud");
  releaseOn("panel1.earbud");
  EXPECT_FALSE(step()->endGame) << "let go away from the dog, the toy goes back";
  EXPECT_TRUE(clip("tray.intray.headphone")->visible);
  dropOn("tray.intray.headphone", "dog");
  EXPECT_TRUE(step()->endGame);
  EXPECT_EQ(label("dog"), "FD_drum");
  EXPECT_EQ(plays("Drum_DT2"), 1);
  EXPECT_EQ(step()->foodName, "null");
  EXPECT_TRUE(step()->busy);
}

// The end of play comes once, as the toy is given: the report follows after the end delay,
// however long the toy's tune has looped.
TEST_F(DT2FinaleTest, TheEndOfPlayComesOnceAsTheToyIsGiven) {
  showTreatment();
  cureAllButTheLast();
  cureTheLast();
  ASSERT_TRUE(step()->endGame);
  const int counted = step()->timeCounter1;  // the release's own tick
  driver.wait(99 - counted);
  EXPECT_FALSE(step()->levelUp());
  driver.wait(1);
  EXPECT_TRUE(step()->levelUp());
  EXPECT_EQ(step()->timeCounter1, 100);
  waitUntil("completePopup", "end", 10);
  driver.wait(200);
  EXPECT_EQ(plays("LevelUp_DT2"), 1) << "the report comes once";
}

}  // namespace
}  // namespace dt2_testing
