// The saline drip (the bag on the injection place, its line over the zoom's four arrows) and
// the food (one choice in the food panel, then as many feedings as the player likes).

#include "PT2Test.hpp"

namespace pt2_testing {
namespace {

// Arrows are numbered from 1: arrow(2) gives "zoomPanel.inpanel.arr2".
std::string arrow(int i) { return "zoomPanel.inpanel.arr" + std::to_string(i); }

// Every Drip test starts with the zoom fully open and the line on the finger. The assertion is
// fatal, so a zoom that opens without the line skips the test body instead of failing at each
// arrow.
class Drip : public PT2Test {
 protected:
  void SetUp() override {
    showTreatment();
    dropOn("panel1.saline", "injectionhit");
    waitUntil("zoomPanel", "end", 10);
    ASSERT_TRUE(step()->holding("Dsaline1"));
  }
};

TEST_F(PT2Test, TheSalineBagAwayFromTheInjectionPlaceGoesBackAndTheStateWithIt) {
  showTreatment();
  pressOn("panel1.saline");
  // The press alone changes the state, before any drop, so a release that misses has to undo both
  // the state and the hidden bag.
  EXPECT_EQ(step()->GameState_T, "pause") << "held, the bag keeps the back key waiting";
  releaseOn("bodyhit");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_FALSE(step()->dragObject);
  EXPECT_TRUE(clip("panel1.saline")->visible);
  EXPECT_EQ(frame("zoomPanel"), 1);
}

TEST_F(Drip, TheLineCountsTheArrowsOnlyInTurnAndSurvivesLiftingTheFinger) {
  EXPECT_EQ(step()->GameState_T, "zoomScreen");
  EXPECT_EQ(step()->currentFrame(), 2) << "the close-up frame";
  // Cleared here so that the count of found sounds further down covers the arrows alone, not the
  // opening of the zoom.
  recorder().clear();
  moveTo(arrow(2));
  EXPECT_EQ(step()->lineCounter, 0) << "arrow 2 before arrow 1 does not count";
  moveTo(arrow(1));
  EXPECT_EQ(step()->lineCounter, 1);
  EXPECT_EQ(frame(arrow(1)), 2);
  releaseOn(arrow(1));
  EXPECT_TRUE(step()->holding("Dsaline1")) << "the line stays on the finger";
  // With the counter at 1 only arrow 2 is next, so arrow 3 is passed without counting and has to
  // be crossed again after it.
  moveTo(arrow(3));
  EXPECT_EQ(step()->lineCounter, 1);
  moveTo(arrow(2));
  moveTo(arrow(3));
  moveTo(arrow(4));
  // Arrows 1, 2 and 3 give one sound each, and the two crossings out of turn give none.
  EXPECT_EQ(plays("FoundSound_PT2"), 3) << "arrow 4 plays no found";
  EXPECT_FALSE(step()->dragObject);
  waitUntil("zoomPanel", "zoomEnd", 60);
  EXPECT_TRUE(step()->isSalineActDone);
  EXPECT_EQ(label("panel1.salineChk"), "check");
  EXPECT_EQ(step()->currentFrame(), 1);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_TRUE(step()->isWaitP) << "the prompt starts again";
  // The prompt's count starts from nothing when the zoom closes; the small margin allows for ticks
  // that pass before the check.
  EXPECT_LE(step()->waitTime, 2);
  EXPECT_TRUE(step()->isWait);
  EXPECT_GE(stops("SalineSound_PT2"), 1);
  // A second bag on the same place must not reopen the zoom: its label stays at "zoomEnd", where
  // the first run left it.
  dropOn("panel1.saline", "injectionhit");
  EXPECT_EQ(step()->GameState_T, "menu") << "done once, it goes back";
  EXPECT_FALSE(step()->dragObject);
  EXPECT_EQ(label("zoomPanel"), "zoomEnd");
}

// While the line is on the finger every press is refused, the close button too; the back key
// leaves the zoom, and the line starts again at arrow 1 the next time.
TEST_F(Drip, OnlyTheBackKeyLeavesTheZoomWhileTheLineIsOnTheFinger) {
  // Two arrows are passed first so that leaving has progress to throw away; otherwise the zero
  // counter and the unlit arrow at the end would prove nothing.
  moveTo(arrow(1));
  moveTo(arrow(2));
  tapOn("zoomPanel.btnPanelClose");
  EXPECT_EQ(label("zoomPanel"), "end");
  EXPECT_EQ(step()->GameState_T, "zoomScreen");
  EXPECT_FALSE(SWCClass::canBackApp);
  backKey();
  driver.wait(1);
  EXPECT_EQ(label("zoomPanel"), "zoomEnd");
  EXPECT_FALSE(step()->dragObject) << "the line leaves the finger";
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(step()->currentFrame(), 1);
  EXPECT_FALSE(step()->busy);
  EXPECT_TRUE(clip("panel1.saline")->visible);
  EXPECT_EQ(label("panel1.salineChk"), "blank") << "no star yet";
  dropOn("panel1.saline", "injectionhit");
  waitUntil("zoomPanel", "end", 10);
  EXPECT_EQ(step()->lineCounter, 0);
  EXPECT_EQ(frame(arrow(1)), 1) << "the arrows unlit again";
  // The helper begins at arrow 1, so the star also shows that the new line counts from there and
  // not from arrow 3.
  salineLine();
  EXPECT_EQ(label("panel1.salineChk"), "check");
}

TEST_F(PT2Test, TheFoodPanelOpensUntilAFoodIsChosenAndEveryFeedingPlaysOneStarOnly) {
  showTreatment();
  tapOn("panel1.food");
  waitUntil("foodPanel", "end", 10);
  EXPECT_EQ(step()->GameState_T, "foodPanel");
  EXPECT_FALSE(step()->isWaitP);
  tapOn("foodPanel.btnFoodClose");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("panel1.food"), 1) << "closed without a choice";
  pickFrom("foodPanel", "panel1.food", "FD_banana");
  waitUntil("foodPanel", "foodEnd", 10);
  EXPECT_EQ(step()->foodName, "FD_banana");
  EXPECT_EQ(label("panel1.food"), "FD_banana");
  tapOn("panel1.food");
  EXPECT_NE(step()->GameState_T, "foodPanel") << "one choice a treatment";
  // The bin is the wrong target for food: the parrot must not start eating, and the piece must be
  // visible again for the next drop.
  dropOn("panel1.food.banana1", "frontdustbin");
  EXPECT_EQ(step()->patientPose() == "eatcherry", false) << "away from the parrot it goes back";
  EXPECT_TRUE(clip("panel1.food.banana1")->visible);
  dropOn("panel1.food.banana1", "bodyhit");
  EXPECT_EQ(step()->patientPose(), "eatcherry");
  EXPECT_EQ(label("parrot.inparrot.infruit"), "FD_banana") << "it eats what was chosen";
  driver.wait(32);
  EXPECT_EQ(label("panel1.cherryChk"), "check");
  EXPECT_EQ(step()->toolCount, 1);
  settle();
  // Settling first lets the first meal and its laugh end, and clearing the log then leaves only
  // the second feeding's sounds to be counted as one each.
  recorder().clear();
  dropOn("panel1.food.banana1", "bodyhit");
  driver.wait(32);
  EXPECT_EQ(plays("EatSound_PT2"), 1);
  EXPECT_EQ(plays("ParrotLaugh_PT2"), 1);
  EXPECT_EQ(step()->toolCount, 1) << "no second star";
}

}  // namespace
}  // namespace pt2_testing
