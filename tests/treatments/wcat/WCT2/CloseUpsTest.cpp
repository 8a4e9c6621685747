// The last four tools: the stitch close-up, the bandage and the scissors' cut, the nail puzzle
// and the food; and the close-ups closed early, which start their task again.

#include "PawsTest.hpp"

namespace wct2_testing {
namespace {

class CloseUpsTest : public PawsTest {
 public:
  // The needles out, so that the thread may be taken.
  void readyForTheThread() {
    showTreatment();
    needles();
  }
};

TEST_F(CloseUpsTest, EachStitchEndsTheDragAndAMissDarkensTheLitLine) {
  readyForTheThread();
  openStitches();
  EXPECT_EQ(step()->currentFrame(), 2) << "the close-up frame";
  pressOn("zoomPanel.thread1");
  EXPECT_FALSE(shows("zoomPanel.thread1"));
  moveTo("room");
  EXPECT_EQ(frame("zoomPanel.inpanel.bigcut.line1"), 2) << "the next line lights up";
  releaseOn("room");
  EXPECT_EQ(frame("zoomPanel.inpanel.bigcut.line1"), 1) << "a miss darkens it";
  EXPECT_TRUE(shows("zoomPanel.thread1"));
  stitch(1);
  EXPECT_FALSE(step()->dragObject) << "the thread is put down at the stitch";
  EXPECT_EQ(frame("zoomPanel.inpanel.bigcut.line2"), 1);
  EXPECT_EQ(step()->lineCount, 1);
  EXPECT_EQ(plays("Stiches_WCT2"), 1);
  // A move over a later line stitches nothing: only the lit one counts.
  pressOn("zoomPanel.thread1");
  moveTo("zoomPanel.inpanel.bigcut.line3");
  EXPECT_EQ(frame("zoomPanel.inpanel.bigcut.line3"), 1);
  releaseOn("room");
  for (int i = 2; i <= Step_WCT2::STITCHES; ++i) stitch(i);
  waitUntil("zoomPanel", "zoomEnd", 30);
  EXPECT_EQ(step()->currentFrame(), 1);
  EXPECT_EQ(label("panel2.threadChk"), "check");
  EXPECT_EQ(label("panel1.bandageChk"), "blank");
  EXPECT_EQ(label(onCat("cut1")), "stich");
  EXPECT_EQ(step()->GameState_T, "menu");
}

// Closed early, by its button or by the back key, the close-up opens afresh: the big cut with
// no stitch and the count at 0, so the stitches can still be made.
TEST_F(CloseUpsTest, TheStitchCloseUpClosedEarlyStartsAgainAtTheFirstLine) {
  readyForTheThread();
  openStitches();
  stitch(1);
  stitch(2);
  tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 10);
  EXPECT_EQ(step()->toolCount, 1) << "no star for the thread";
  EXPECT_TRUE(shows("panel2.thread"));
  openStitches();
  EXPECT_EQ(frame("zoomPanel.inpanel.bigcut"), 1);
  EXPECT_EQ(frame("zoomPanel.inpanel.bigcut.line1"), 1);
  stitch(1);
  driver.back();
  EXPECT_EQ(label("zoomPanel"), "zoomEnd");
  EXPECT_EQ(step()->GameState_T, "menu");
  openStitches();
  for (int i = 1; i <= Step_WCT2::STITCHES; ++i) stitch(i);
  waitUntil("zoomPanel", "zoomEnd", 30);
  EXPECT_EQ(label("panel2.threadChk"), "check");
}

// The close-up closed while the big cut plays its last stitch, by the back key or by its X:
// the four stitches are made, the thread is done and the cut stays stitched.
class LastStitchTest : public CloseUpsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LastStitchTest, TheCloseUpClosedDuringTheLastStitchKeepsTheFourStitches) {
  readyForTheThread();
  openStitches();
  for (int i = 1; i <= Step_WCT2::STITCHES; ++i) stitch(i);
  ASSERT_LT(frame("zoomPanel.inpanel.bigcut"), 14) << "the last stitch still plays";
  ASSERT_EQ(label("zoomPanel"), "end");
  if (GetParam())
    driver.back();
  else
    tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(frame("zoomPanel"), 7) << "the close-up stands closed at its frame 7";
  driver.wait(1);
  EXPECT_EQ(label("panel2.threadChk"), "check");
  EXPECT_EQ(label("panel1.bandageChk"), "blank");
  EXPECT_EQ(label(onCat("cut1")), "stich");
  EXPECT_EQ(step()->toolCount, 2) << "the needles' star and the thread's";
}

INSTANTIATE_TEST_SUITE_P(ByBackKeyOrX, LastStitchTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BackKey" : "X"; });

TEST_F(CloseUpsTest, TheThreadOnTheStitchedCutAndTheBandageOnTheOpenCutAreMisses) {
  readyForTheThread();
  dropOn("panel1.bandage", onCat("cut1"));
  EXPECT_EQ(frame("bandagePanel"), 1) << "the bandage waits for the thread";
  step()->unlock("bandage");
  dropOn("panel1.bandage", onCat("cut1"));
  EXPECT_EQ(frame("bandagePanel"), 1) << "the open cut takes no bandage";
  thread();
  const int drops = plays("DropSound_WCT2");
  dropOn("panel2.thread", onCat("cut1"));
  EXPECT_EQ(label("zoomPanel"), "zoomEnd") << "the stitched cut opens no close-up";
  EXPECT_EQ(plays("DropSound_WCT2"), drops + 1);
}

TEST_F(CloseUpsTest, TheBandageClosedWithoutAColourStaysPlainAndTheScissorsStillCome) {
  readyForTheThread();
  thread();
  dropOn("panel1.bandage", onCat("cut1"));
  waitUntil("bandagePanel", "end", 10);
  EXPECT_EQ(label(onCat("bandage1.inb")), "default");
  tapOn("bandagePanel.btnBandageClose");
  waitUntil("bandagePanel", "bandageEnd", 10);
  EXPECT_EQ(label(onCat("bandage1.inb")), "default");
  EXPECT_EQ(frame("tray"), 1);
  driver.wait(Step_WCT2::TRAY_WAIT);
  EXPECT_EQ(label("tray"), "end");
  EXPECT_EQ(frame("tray.intray"), 2) << "the scissors";
  EXPECT_FALSE(clip("tray.intray.scissor")->filters.empty()) << "glowing";
  scissors();
  EXPECT_EQ(label(onCat("bandage1")), "blank");
}

// From the bandage's drop to the end of the cut only the scissors act; during the cut nothing.
TEST_F(CloseUpsTest, OnlyTheScissorsActWhileTheBandageIsOnAndNothingWhileTheyCut) {
  readyForTheThread();
  thread();
  bandage("bcolororange");
  ASSERT_TRUE(step()->busy);
  tapOn("writingPad");
  EXPECT_EQ(step()->GameState_T, "menu") << "no checklist";
  tapOn("panel2.food");
  EXPECT_EQ(frame("foodPanel"), 1) << "no food panel";
  dropOn("panel1.glue", "cat");
  EXPECT_EQ(label("zoomPanel"), "zoomEnd") << "the glue's drop is a miss";
  waitUntil("tray", "end", 20);
  dropOn("tray.intray.scissor", "room");
  EXPECT_TRUE(shows("tray.intray.scissor")) << "missed: back on the tray";
  dropOn("tray.intray.scissor", "scissorhit");
  EXPECT_TRUE(step()->isScissor);
  EXPECT_EQ(label("cat"), "scissorAnim");
  EXPECT_GE(frame(onCat("bandage1")), 2) << "the cut under way";
  const int frameBefore = frame(onCat("bandage1"));
  pressOn("panel2.injection");
  EXPECT_FALSE(step()->dragObject) << "presses do nothing during the cut";
  releaseOn("room");
  tapOn("btn_Back");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_GT(frame(onCat("bandage1")), frameBefore);
  EXPECT_EQ(label(onCat("bandage1.inb")), "bcolororange") << "cut in its colour";
  waitUntil("panel1.bandageChk", "check", 40);
  EXPECT_FALSE(step()->isScissor);
  EXPECT_FALSE(step()->busy1);
  EXPECT_FALSE(step()->isBandageActDone);
  EXPECT_TRUE(step()->isScissorActDone);
  EXPECT_EQ(label("cat"), "happy");
  driver.wait(1);
  EXPECT_EQ(label(onCat("bandage1")), "blank");
  EXPECT_FALSE(shows(onCat("cut1"))) << "the paw healed";
}

TEST_F(CloseUpsTest, ANailPieceFitsOnlyItsOwnPlace) {
  showTreatment();
  openNails();
  EXPECT_FALSE(shows("zoomPanel.thread1"));
  dropOn("zoomPanel.inpanel.bignail", "zoomPanel.inpanel.dropsmallnail");
  EXPECT_TRUE(shows("zoomPanel.inpanel.bignail")) << "back out of the wrong place";
  EXPECT_EQ(frame("zoomPanel.inpanel.dropsmallnail"), 1);
  placeNail("bignail");
  EXPECT_EQ(frame("zoomPanel.inpanel.dropbignail"), 2);
  EXPECT_FALSE(shows("zoomPanel.inpanel.bignail"));
  EXPECT_EQ(step()->nailCount, 1);
}

// Closed early, or by the back key with a piece in hand, the nail close-up opens afresh with
// every piece out and the piece back; the puzzle is still finished.
TEST_F(CloseUpsTest, TheNailPuzzleClosedEarlyAndReopenedStartsAgainWithEveryPiece) {
  showTreatment();
  openNails();
  placeNail("smallnail");
  placeNail("mediumnail");
  tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 10);
  EXPECT_EQ(step()->nailCount, 0);
  EXPECT_EQ(label("panel1.glueChk"), "blank");
  openNails();
  EXPECT_EQ(frame("zoomPanel.inpanel.dropsmallnail"), 1);
  EXPECT_TRUE(shows("zoomPanel.inpanel.smallnail"));
  pressOn("zoomPanel.inpanel.bignail");
  ASSERT_TRUE(step()->holding("Dbignail"));
  driver.back();
  EXPECT_FALSE(step()->dragObject) << "the piece goes back as the close-up closes";
  EXPECT_EQ(step()->GameState_T, "menu");
  driver.release(driver.centerOf("step.room"));
  glue();
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(label("cat"), "happy");
  EXPECT_EQ(frame(onCat("catn2")), 2) << "the mended nails";
}

TEST_F(CloseUpsTest, TheGlueAfterTheNailsOpensTheFinishedPuzzleAndGivesNoSecondStar) {
  showTreatment();
  glue();
  openNails();
  for (const char* piece : {"smallnail", "mediumnail", "bignail"}) {
    EXPECT_EQ(frame(std::string("zoomPanel.inpanel.drop") + piece), 2);
    EXPECT_FALSE(shows(std::string("zoomPanel.inpanel.") + piece));
  }
  tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 10);
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(plays("StarSound_WCT2"), 1);
}

struct FoodCase {
  const char* food;
  const char* twin;  // pressed to take the food
  bool stepsOn;      // the icon shows the plate one portion short while it is carried
};

class FoodTest : public PawsTest, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(FoodTest, AChosenFoodStaysAndFeedsTheCatWithOneStar) {
  const FoodCase& c = GetParam();
  showTreatment();
  chooseFood(c.food);
  EXPECT_EQ(label("panel2.food"), c.food);
  const int full = frame("panel2.food");
  tapOn("panel2.food");
  EXPECT_EQ(frame("foodPanel"), 6) << "the food panel does not open again";
  // Dropped away from the mouth: back on the full plate.
  pressOn(c.twin);
  ASSERT_TRUE(step()->dragObject);
  EXPECT_EQ(frame("panel2.food"), c.stepsOn ? full + 1 : full);
  releaseOn("room");
  EXPECT_EQ(frame("panel2.food"), full);
  EXPECT_TRUE(shows(c.twin));
  feed(c.twin);
  EXPECT_EQ(label("panel2.cookieChk"), "check");
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(frame("panel2.food"), full) << "the plate full again";
  feed(c.twin);
  EXPECT_EQ(step()->toolCount, 1) << "the first meal gives the star";
}

const FoodCase kFoods[] = {
    {"FD_pizza", "panel2.food", false},
    {"FD_cookie", "panel2.food", true},
    {"FD_bread", "panel2.food", true},
    {"FD_apple", "panel2.food.apple1", false},
};
INSTANTIATE_TEST_SUITE_P(Foods, FoodTest, ::testing::ValuesIn(kFoods),
                         [](const auto& info) { return std::string(info.param.food); });

TEST_F(PawsTest, APieceOtherThanTheAppleStaysEaten) {
  showTreatment();
  chooseFood("FD_biscuit");
  feed("panel2.food.biscuit1");
  EXPECT_FALSE(shows("panel2.food.biscuit1"));
  EXPECT_EQ(label("panel2.cookieChk"), "check");
}

TEST_F(PawsTest, TheFoodPanelClosedWithoutAChoiceLeavesTheEmptyPlate) {
  showTreatment();
  tapOn("panel2.food");
  waitUntil("foodPanel", "end", 10);
  EXPECT_EQ(step()->GameState_T, "foodPanel");
  tapOn("foodPanel.btnFoodClose");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("panel2.food"), 1);
  pressOn("panel2.food");
  EXPECT_FALSE(step()->dragObject) << "nothing to carry from an empty plate";
}

}  // namespace
}  // namespace wct2_testing
