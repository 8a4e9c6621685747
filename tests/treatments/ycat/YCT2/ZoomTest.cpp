// The ear close-up: its shared touch counter and its ways out.

#include "ColdTest.hpp"

namespace yct2_testing {
namespace {

// Fixture for the tests that play inside the ear close-up; it adds the way in and the names of the
// dust spots.
class ZoomTest : public ColdTest {
 protected:
  // Shows the treatment, drops the earbud on the ear and waits up to 10 frames for the panel to
  // stand at "end", since the germs and spots are touched from there. A failed ASSERT leaves
  // open() alone, and the calling test goes on.
  void open() {
    showTreatment();
    dropOn("panel1.earbud", "hitear");
    driver.until("step.zoomPanel", "label", "end", 10);
    ASSERT_EQ(step()->GameState_T, "zoomScreen");
    ASSERT_EQ(step()->currentFrame(), 2) << "the scene shows its close-up frame";
  }
  std::string spot(int i) { return "zoomPanel.inpanel.d" + std::to_string(i); }
};

// One counter for every spot: the third touch steps whichever spot it lands on.
TEST_F(ZoomTest, TouchesCountInOneCounterForAllSpots) {
  open();
  pressOn("zoomPanel.earbud1");
  // Two touches leave the counter one short of a step, so spot 1 still shows frame 1; the next
  // touch, though on spot 2, is the third.
  moveTo(spot(1), 2);
  EXPECT_EQ(frame(spot(1)), 1);
  moveTo(spot(2));
  EXPECT_EQ(frame(spot(1)), 1);
  EXPECT_EQ(frame(spot(2)), 2) << "two touches on one spot and one on another step the second";
  // With a step on every third touch, these nine, the fourth to the twelfth overall, make three
  // steps and bring the spot to "blank".
  moveTo(spot(3), 9);
  EXPECT_EQ(label(spot(3)), "blank") << "nine touches clean a spot";
  EXPECT_EQ(step()->dustCount, 1);
  driver.release(stage->pointer());
}

TEST_F(ZoomTest, GermsFirstKeepTheCloseUpOpenUntilTheDustIsDone) {
  open();
  EXPECT_TRUE(recorder().isPlaying("GermsSound_YCT2"));
  tapGerms();
  EXPECT_FALSE(recorder().isPlaying("GermsSound_YCT2")) << "the third germ ends the loop";
  // Waits well past the last germ, to show that the germs alone do not start the closing.
  driver.wait(30);
  EXPECT_EQ(label("zoomPanel"), "end");
  cleanDust();
  driver.until("step.zoomPanel", "label", "zoomEnd", 20);
  EXPECT_EQ(step()->currentFrame(), 1);
  EXPECT_EQ(label("panel1.earbudChk"), "check");
  EXPECT_EQ(label("panel2.eardropChk"), "blank");
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(step()->GameState_T, "menu");
}

TEST_F(ZoomTest, DustFirstWaitsForTheThirdGerm) {
  open();
  cleanDust();
  driver.wait(10);
  EXPECT_EQ(label("zoomPanel"), "end");
  // The dust's half is already marked done while the panel still stands at "end" for the germs.
  EXPECT_TRUE(step()->isEarbudActDone);
  tapGerms();
  driver.until("step.zoomPanel", "label", "zoomEnd", 20);
  EXPECT_EQ(label("panel1.earbudChk"), "check");
}

// Left early, by its button or by the back key, the close-up keeps nothing: at the next
// opening the germs live and the spots are dusty again, and no star was given.
TEST_F(ZoomTest, LeavingEarlyStartsItAfresh) {
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "close button");
    // The first round has shown the treatment through open(), so the second one just drops the
    // earbud again.
    if (byBackKey) {
      dropOn("panel1.earbud", "hitear");
      driver.until("step.zoomPanel", "label", "end", 10);
    } else {
      open();
    }
    // Two of the three germs and one spot fall short of both goals, so the close-up cannot close
    // by itself before the exit under test.
    tapOn("zoomPanel.inpanel.germs.g1");
    tapOn("zoomPanel.inpanel.germs.g2");
    pressOn("zoomPanel.earbud1");
    moveTo(spot(1), 9);
    driver.release(stage->pointer());
    if (byBackKey) {
      driver.back();
      EXPECT_FALSE(recorder().isPlaying("GermsSound_YCT2"));
      EXPECT_EQ(step()->GameState_T, "menu");
    } else {
      tapOn("zoomPanel.btnPanelClose");
    }
    driver.until("step.zoomPanel", "label", "zoomEnd", 20);
    EXPECT_EQ(step()->currentFrame(), 1);
    EXPECT_EQ(step()->GameState_T, "menu");
    EXPECT_EQ(step()->germCount, 0);
    EXPECT_FALSE(step()->isGermActDone);
    EXPECT_EQ(label("panel1.earbudChk"), "blank");
    EXPECT_EQ(step()->toolCount, 0);
    driver.wait(30);  // the tissue and the sneeze settle
    waitWhileBusy();
    dropOn("panel1.earbud", "hitear");
    driver.until("step.zoomPanel", "label", "end", 10);
    EXPECT_EQ(frame("zoomPanel.inpanel.germs.g1"), 1) << "the germs are back";
    EXPECT_EQ(frame(spot(1)), 1) << "the dust is back";
    EXPECT_EQ(step()->dustCount, 0);
    // Closes the reopened panel, so that the next round starts at the bedside.
    driver.back();
    driver.until("step.zoomPanel", "label", "zoomEnd", 20);
  }
}

TEST_F(ZoomTest, FinishedEarOpensNoMoreCloseUp) {
  open();
  tapGerms();
  cleanDust();
  driver.until("step.zoomPanel", "label", "zoomEnd", 20);
  waitWhileBusy();
  dropOn("panel1.earbud", "hitear");
  // Gives a wrongly accepted drop a few frames in which to move the panel away from "zoomEnd".
  driver.wait(5);
  EXPECT_EQ(label("zoomPanel"), "zoomEnd");
  EXPECT_EQ(step()->GameState_T, "menu");
}

}  // namespace
}  // namespace yct2_testing
