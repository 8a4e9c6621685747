// The teeth close-up: germs tapped once each, the close-up closed early starting its tool over,
// the carrot pieces carried into the tray, and the holes rubbed with one shared count.

#include <set>

#include "TeethTest.hpp"

namespace rt2_testing {
namespace {

using layout_rt2::kCavities;
using layout_rt2::kPieces;

class CloseUpTest : public TeethTest {
 protected:
  void SetUp() override {
    showTreatment();
    ASSERT_NO_FATAL_FAILURE(injection());
  }
  // The hint hand's labels seen over `ticks` frames.
  std::set<std::string> handLabels(int ticks) {
    std::set<std::string> seen;
    for (int i = 0; i < ticks; ++i) {
      driver.wait();
      seen.insert(label("hand"));
    }
    return seen;
  }
};

TEST_F(CloseUpTest, AGermTappedTwiceCountsOnce) {
  openZoomWith("panel1.magnifier");
  EXPECT_EQ(step()->GameState_T, "zoomScreen");
  EXPECT_EQ(step()->currentFrame(), 2) << "the close-up frame";
  tapOn("zoomPanel.inzoompanel.g1");
  tapOn("zoomPanel.inzoompanel.g1");
  EXPECT_EQ(step()->germCount, 1);
  EXPECT_EQ(plays("Germ1_RT2"), 1);
}

TEST_F(CloseUpTest, ClosedEarlyTheCloseUpStartsItsGermsOverFresh) {
  openZoomWith("panel1.magnifier");
  tapGerms(3);
  tapOn("zoomPanel.inzoompanel.btnPanelClose");
  untilZoomClosed();
  EXPECT_EQ(step()->germCount, 0);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(label("panel1.magnifierChk"), "blank");
  EXPECT_TRUE(clip("panel1.magnifier")->visible);
  openZoomWith("panel1.magnifier");
  for (int i = 1; i <= Step_RT2::GERMS; ++i)
    EXPECT_EQ(frame("zoomPanel.inzoompanel.g" + std::to_string(i)), 1) << "germ " << i;
  tapGerms(Step_RT2::GERMS - 1);
  EXPECT_EQ(label("zoomPanel"), "end") << "six of seven is not enough";
  tapOn("zoomPanel.inzoompanel.g7");
  untilZoomClosed();
  EXPECT_EQ(label("panel1.magnifierChk"), "check");
  EXPECT_EQ(label("panel2.cavityremoverChk"), "blank");
  EXPECT_EQ(label("rabbit"), "laugh");
}

// The hint hand points only at germs still alive; a draw of a dead one draws again.
TEST_F(CloseUpTest, TheGermHintPointsOnlyAtALiveGerm) {
  openZoomWith("panel1.magnifier");
  tapGerms(Step_RT2::GERMS - 1);
  const auto seen = handLabels(60);
  EXPECT_TRUE(seen.count("h_g7")) << "the last germ is pointed at";
  for (const std::string& l : seen) EXPECT_TRUE(l == "" || l == "h_g7") << l;
}

TEST_F(CloseUpTest, MagnifierOffTheMouthOrRemoverBeforeItsTurnComesBack) {
  // The hole cleaner waits for the magnifier: its icon is not taken.
  pressOn("panel2.cavityremover");
  EXPECT_EQ(step()->dragObject, nullptr);
  releaseOn("panel2.cavityremover");
  // The magnifier let go on the rabbit's ear, outside the mouth.
  const int drops = plays("DropSound_RT2");
  pressOn("panel1.magnifier");
  driver.move({330, 80});
  driver.release({330, 80});
  EXPECT_EQ(plays("DropSound_RT2"), drops + 1);
  EXPECT_EQ(label("zoomPanel"), "") << "the close-up stays shut";
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_TRUE(clip("panel1.magnifier")->visible);
}

TEST_F(CloseUpTest, ACarriedPieceStaysOnTheFingerThroughReleasesUntilTheTrayRests) {
  openZoomWith("panel1.needleremover");
  pressOn("zoomPanel.needleremover1");
  moveAt(kPieces[0]);
  releaseAt(kPieces[0]);
  ASSERT_TRUE(step()->holding("Dneedleremover11"));
  EXPECT_EQ(label("Dneedleremover11"), "orange");
  EXPECT_EQ(label("zoomPanel.inzoompanel.c1"), "blank");
  // Presses and releases leave it there.
  pressAt({400, 400});
  releaseAt({400, 400});
  EXPECT_TRUE(step()->holding("Dneedleremover11"));
  // Over the tray while it is still coming: nothing falls in.
  clip("tray")->gotoAndStop(2);
  moveAt({245, 378});
  EXPECT_TRUE(step()->holding("Dneedleremover11"));
  EXPECT_EQ(step()->carrotCount, 0);
  clip("tray")->gotoAndStop("act1");
  moveAt({245, 378});
  EXPECT_EQ(step()->carrotCount, 1);
  EXPECT_EQ(frame("tray.intray.c1"), 3) << "the piece lies in its slot";
}

TEST_F(CloseUpTest, TwoPiecesUnderTheRemoverGiveOnlyTheFirst) {
  openZoomWith("panel1.needleremover");
  auto second = clip("zoomPanel.inzoompanel.c2");
  second->x = kPieces[0].x;
  second->y = kPieces[0].y;
  pressOn("zoomPanel.needleremover1");
  moveAt(kPieces[0]);
  EXPECT_EQ(step()->currentCarrot, "c1");
  EXPECT_EQ(label("zoomPanel.inzoompanel.c2"), "green") << "the second stays in the teeth";
}

TEST_F(CloseUpTest, FivePiecesInTheTrayCloseTheCloseUpWithTheLaughAndTheStar) {
  ASSERT_NO_FATAL_FAILURE(carrots());
  EXPECT_EQ(label("rabbit"), "laugh");
  EXPECT_EQ(step()->toolCount, 2);
  EXPECT_TRUE(step()->isNeedleActDone);
  EXPECT_EQ(label("rabbit.inrabbit.mouth.c3"), "blank");
}

TEST_F(CloseUpTest, TheBackKeyWhileAPieceIsCarriedClosesAndTheNextOpeningNeedsFiveAgain) {
  openZoomWith("panel1.needleremover");
  carryPiece(1, true);
  carryPiece(2, false);
  moveAt(kPieces[2]);
  ASSERT_TRUE(step()->holding("Dneedleremover11"));
  driver.back();
  untilZoomClosed();
  EXPECT_EQ(step()->dragObject, nullptr);
  EXPECT_EQ(frame("tray"), 1);
  EXPECT_EQ(step()->carrotCount, 0);
  EXPECT_EQ(step()->GameState_T, "menu");
  openZoomWith("panel1.needleremover");
  for (int i = 1; i <= Step_RT2::PIECES; ++i)
    EXPECT_NE(label("zoomPanel.inzoompanel.c" + std::to_string(i)), "blank") << "piece " << i;
  for (int i = 1; i <= Step_RT2::PIECES - 1; ++i) carryPiece(i, i == 1);
  EXPECT_EQ(label("zoomPanel"), "end") << "four are not enough";
  carryPiece(5, false);
  untilZoomClosed();
  EXPECT_EQ(label("panel1.needleremoverChk"), "check");
}

// The time running out while the tray takes a piece away: nothing is left on the finger under
// the report, whose Next takes the rabbit back.
TEST_F(TeethTest, TimeUpAsTheTrayLeavesLeavesNoToolHeldUnderTheReport) {
  showTreatment(true);
  ASSERT_NO_FATAL_FAILURE(injection());
  openZoomWith("panel1.needleremover");
  pressOn("zoomPanel.needleremover1");
  moveAt(kPieces[0]);
  driver.until("step.tray", "label", "act1", 5);
  // The bar one step from its end.
  clip("gameBar")->gotoAndStop(99);
  step()->tempTime = 50;
  moveAt({245, 378});
  driver.until("step.clockcompletePopup", "label", "end", 40);
  EXPECT_EQ(step()->dragObject, nullptr);
  EXPECT_TRUE(step()->isNotComplete);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::rabbithappy);
}

TEST_F(CloseUpTest, HolesShareOneRubCountAndAReleaseCountsOnceMore) {
  ASSERT_NO_FATAL_FAILURE(magnifier());
  openZoomWith("panel2.cavityremover");
  pressAt({600, 370});
  ASSERT_TRUE(step()->holding("Dcavityremover1"));
  // Two moves over the first hole, two over the second: one count of four.
  moveAt(kCavities[0], 2);
  moveAt(kCavities[1], 2);
  EXPECT_EQ(step()->cavities.counter, 4);
  EXPECT_EQ(frame("zoomPanel.inzoompanel.cv1"), 1);
  // The fifth, over the second hole, clears that one.
  moveAt(kCavities[1]);
  EXPECT_EQ(label("zoomPanel.inzoompanel.cv2"), "end");
  EXPECT_EQ(frame("zoomPanel.inzoompanel.cv1"), 1);
  EXPECT_EQ(step()->cavityCount, 1);
  // Four more over the third, and the release there is the fifth.
  moveAt(kCavities[2], 4);
  releaseAt(kCavities[2]);
  EXPECT_EQ(label("zoomPanel.inzoompanel.cv3"), "end");
  EXPECT_EQ(step()->cavityCount, 2);
  EXPECT_EQ(step()->dragObject, nullptr) << "the release put the cleaner back";
  // The count is kept when the cleaner is taken again.
  pressAt({600, 370});
  moveAt(kCavities[3], 2);
  EXPECT_EQ(step()->cavities.counter, 2);
}

// The hint points at the close-up's own holes (those still there), not the mouth's.
TEST_F(CloseUpTest, TheHoleHintPointsOnlyAtAHoleOfTheCloseUpStillThere) {
  ASSERT_NO_FATAL_FAILURE(magnifier());
  openZoomWith("panel2.cavityremover");
  pressAt({600, 370});
  for (std::size_t i = 0; i + 1 < kCavities.size(); ++i)
    moveAt(kCavities[i], Step_RT2::CAVITY_RUBS);
  ASSERT_EQ(step()->cavityCount, Step_RT2::CAVITIES - 1);
  moveAt({600, 300});  // off the teeth
  const auto seen = handLabels(60);
  EXPECT_TRUE(seen.count("h_cv8"));
  for (const std::string& l : seen) EXPECT_TRUE(l == "" || l == "h_cv8") << l;
}

}  // namespace
}  // namespace rt2_testing
