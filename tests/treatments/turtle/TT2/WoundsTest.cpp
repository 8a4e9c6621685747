// The spray and the lotion that fade the wounds in two halves, and the stitch close-up.

#include "TT2Test.hpp"
#include "treatments/turtle/TT2/zoom/Mc_TurtleZoomcopy_80.hpp"

namespace tt2_testing {
namespace {

class WoundsTest : public TT2Test {
 protected:
  void SetUp() override { showTreatment(); }
  // The tools the wounds wait for, readied as their steps would.
  void readyAll() {
    for (const char* tool : {"spray", "lotion", "thread"}) step()->unlock(tool);
  }
};

TEST_F(WoundsTest, ToolsNotYetReadyStayInTheirTray) {
  for (const char* icon : {"panel1.spray", "panel1.lotion", "panel2.thread", "panel2.bandage"}) {
    pressOn(icon);
    EXPECT_FALSE(step()->dragObject) << icon;
    releaseOn(icon);
  }
}

// Six counted moves take half a spot away, twelve treat it, whichever spot had the moves
// before; the count is kept across releases.
TEST_F(WoundsTest, SixSprayMovesHalveASpotAndTwelveTreatIt) {
  readyAll();
  struct Case {
    int moves;
    double alpha1;
    double alpha2;
    const char* label2;
  };
  pressOn("panel1.spray");
  moveTo(scrape(1), 4);
  releaseOn(scrape(1));
  pressOn("panel1.spray");
  const Case cases[] = {
      {2, 0.5, 1, ""},       // the sixth move, on the first spot
      {5, 0.5, 1, ""},       // five more on the second: not yet
      {1, 0.5, 0.5, ""},     // the twelfth counted move halves the second
      {6, 0.5, 0, "blank"},  // six more treat it
  };
  for (const Case& c : cases) {
    moveTo(scrape(&c == &cases[0] ? 1 : 2), c.moves);
    EXPECT_DOUBLE_EQ(clip(scrape(1))->alpha, c.alpha1) << c.moves;
    EXPECT_DOUBLE_EQ(clip(scrape(2))->alpha, c.alpha2) << c.moves;
    EXPECT_EQ(label(scrape(2)), c.label2) << c.moves;
  }
  EXPECT_EQ(step()->glassspotCount, 1);
  EXPECT_EQ(plays("LotionScream_TT2"), 1);
  // A half-faded spot stays half faded through a change of pose.
  step()->patientTo("normal");
  EXPECT_DOUBLE_EQ(clip(scrape(1))->alpha, 0.5);
  EXPECT_EQ(label(scrape(2)), "blank");
}

// With the tip over both scrapes a move counts for each.
TEST_F(WoundsTest, ASprayMoveOverBothScrapesCountsTwice) {
  readyAll();
  auto first = clip(scrape(1));
  auto second = clip(scrape(2));
  const rt::Point at =
      second->parent()->globalToLocal(first->parent()->localToGlobal({first->x, first->y}));
  second->x = at.x;
  second->y = at.y;
  pressOn("panel1.spray");
  moveTo(scrape(1), 3);
  EXPECT_EQ(step()->spray.counter, 0) << "three moves over both made six counts";
  EXPECT_DOUBLE_EQ(first->alpha + second->alpha, 1.5);
}

TEST_F(WoundsTest, TheLotionSpreadsAndEachSoreHurtsAsItHeals) {
  readyAll();
  pressOn("panel1.lotion");
  EXPECT_EQ(frame("Dlotion"), 1);
  moveTo(sore(1));
  EXPECT_EQ(frame("Dlotion"), 2) << "spread from the first counted move";
  moveTo(sore(1), 2 * Step_TT2::SALVE_MOVES - 1);
  EXPECT_EQ(label(sore(1)), "blank");
  EXPECT_EQ(step()->patientPose(), "legup");
  EXPECT_EQ(plays("SpraySound_TT2"), 0) << "the lotion makes no sound of its own";
  for (int i = 2; i <= Step_TT2::SORES; ++i) moveTo(sore(i), 2 * Step_TT2::SALVE_MOVES);
  EXPECT_EQ(label("panel1.lotionChk"), "check");
  EXPECT_FALSE(step()->dragObject);
  EXPECT_EQ(step()->toolCount, 1);
}

// A close-up closed half stitched opens again on an open cut, its lines dark, line1 first.
TEST_F(WoundsTest, TheStitchCloseUpStartsAgainAtItsFirstLine) {
  readyAll();
  openStitches(1);
  stitchLines(2);
  EXPECT_EQ(step()->lineCount, 2);
  driver.wait(4);
  tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(step()->lineCount, 0);
  EXPECT_EQ(frame(cut(1)), 1) << "still open";
  openStitches(1);
  for (int i = 1; i <= Step_TT2::LINES; ++i) EXPECT_EQ(frame(line(i)), 1) << i;
  EXPECT_EQ(frame("zoomPanel.inpanel.bigcut"), 1);
  EXPECT_EQ(frame("zoomPanel.thread1"), 1) << "the needle at home";
  pressOn("zoomPanel.thread1");
  moveTo(line(3));
  EXPECT_EQ(frame(line(1)), 2) << "line1 lights first";
  EXPECT_EQ(frame(line(3)), 1);
  releaseOn(line(3));
  EXPECT_EQ(frame(line(1)), 1) << "let go before it: dark again";
  stitchLines();
  waitUntil("zoomPanel", "zoomEnd", 20);
  driver.wait(1);
  EXPECT_EQ(label(cut(1)), "stich");
}

// The star comes as the third cut's close-up closes, not at its fourth line, and always with
// the first praise voice: the close-up starts the voices again.
TEST_F(WoundsTest, TheStitchingStarComesAsTheThirdCloseUpCloses) {
  readyAll();
  for (int i = 1; i <= 2; ++i) {
    openStitches(i);
    stitchLines();
    waitUntil("zoomPanel", "zoomEnd", 20);
  }
  step()->happySound.clear();  // the praise voices used up: a star would bring none
  openStitches(3);
  stitchLines();
  EXPECT_TRUE(step()->isThreadActDone);
  EXPECT_EQ(step()->toolCount, 0);
  recorder().clear();
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(label("panel2.threadChk"), "check");
  EXPECT_EQ(label("panel2.bandageChk"), "blank");
  EXPECT_EQ(plays("AmazingSound_TT2"), 1);
  EXPECT_TRUE(clip("panel2.thread")->visible);
}

// The close-up closed, by the back key or by its X, while the cut plays its fourth stitch:
// the fourth line counts, and the cut is stitched.
TEST_F(WoundsTest, TheCloseUpClosedDuringTheLastStitchKeepsAllFourStitches) {
  readyAll();
  for (const bool byBackKey : {true, false}) {
    SCOPED_TRACE(byBackKey ? "back key" : "X");
    const int cutNumber = byBackKey ? 1 : 2;
    openStitches(cutNumber);
    stitchLines(Step_TT2::LINES - 1);
    pressOn("zoomPanel.thread1");
    moveTo(line(Step_TT2::LINES));
    ASSERT_EQ(frame(line(Step_TT2::LINES)), 3) << "the fourth line stitched";
    ASSERT_LT(frame("zoomPanel.inpanel.bigcut"), stitche_82::END) << "still stitching";
    if (byBackKey)
      driver.back();
    else
      tapOn("zoomPanel.btnPanelClose");
    waitUntil("zoomPanel", "zoomEnd", 20);
    EXPECT_EQ(frame("zoomPanel"), 8) << "the close-up stands closed at its frame 8";
    driver.wait(1);
    EXPECT_EQ(step()->cutCount, cutNumber);
    EXPECT_EQ(label(cut(cutNumber)), "stich");
  }
  openStitches(3);
  stitchLines();
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(label("panel2.threadChk"), "check") << "three cuts stitched";
}

TEST_F(WoundsTest, TheBackKeyWithTheNeedleHeldClosesTheCloseUpAndDropsTheNeedle) {
  readyAll();
  openStitches(2);
  pressOn("zoomPanel.thread1");
  ASSERT_TRUE(step()->holding("Dthread1"));
  driver.back();
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_FALSE(step()->dragObject);
  EXPECT_EQ(step()->currentFrame(), 1);
  EXPECT_TRUE(clip("panel2.thread")->visible);
  EXPECT_EQ(frame(cut(2)), 1);
}

}  // namespace
}  // namespace tt2_testing
