// The tool stars and what they unlock, the idle prompt's voices, and the fish's idle shiver.

#include "FT2Test.hpp"

namespace ft2_testing {
namespace {

// A locked tool shows "uncheck" and ignores the finger; "blank" means it can be used but is not
// done yet.
TEST_F(FT2Test, TheToyAndTheFoodWaitForTheFourthStar) {
  showTreatment();
  EXPECT_EQ(label("panel1.toyChk"), "uncheck");
  EXPECT_EQ(label("panel2.foodChk"), "uncheck");
  tapOn("panel1.toy");
  EXPECT_EQ(frame("toyPanel"), 1);
  pressOn("panel2.food");
  EXPECT_FALSE(step()->dragObject) << "the food is not picked up yet";
  // Lifts the finger wherever it is, so the press on the locked food does not run on into the next
  // tool.
  driver.release(stage->pointer());
  zoomTools();
  EXPECT_EQ(step()->toolCount, 4);
  EXPECT_EQ(label("panel1.toyChk"), "blank");
  EXPECT_EQ(label("panel2.foodChk"), "blank");
}

// Only the fourth star unlocks, and only while both marks still wait.
TEST_F(FT2Test, TheFourthStarUnlocksBothOnlyWhileBothWait) {
  struct Case {
    const char* what;
    int starsBefore;
    const char* toyBefore;
    const char* toyAfter;
    const char* foodAfter;
  };
  // playStarAnim adds the star itself, so starsBefore of 3 makes the fourth. In the last row the
  // toy is already "check", so the food stays locked although the count is right.
  const Case cases[] = {
      {"the fourth star", 3, "uncheck", "blank", "blank"},
      {"the third star", 2, "uncheck", "uncheck", "uncheck"},
      {"the fifth star", 4, "uncheck", "uncheck", "uncheck"},
      {"the fourth, the toy already set", 3, "check", "check", "uncheck"},
  };
  showTreatment();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Count and marks are set directly, which lets one scene serve all rows, including states that
    // normal play would not reach.
    step()->toolCount = c.starsBefore;
    step()->setMark("toy", c.toyBefore);
    step()->setMark("food", "uncheck");
    step()->playStarAnim();
    EXPECT_EQ(label("panel1.toyChk"), c.toyAfter);
    EXPECT_EQ(label("panel2.foodChk"), c.foodAfter);
  }
}

// "tollys1" at the 101st frame, "tollys2" 100 later, none the time after, then "tollys1" again.
TEST_F(FT2Test, ThePromptCoaxesEveryHundredFramesAndRestsEveryThirdTime) {
  showTreatment();
  // The count starts here. The prompts are due on frames 101, 201 and 401, with frame 301 left
  // silent.
  step()->promptOn();
  recorder().clear();
  driver.wait(100);
  EXPECT_EQ(plays("ComeOn_FT2"), 0);
  driver.wait(1);
  EXPECT_EQ(plays("ComeOn_FT2"), 1);
  EXPECT_EQ(plays("Selection_FT2"), 1);
  EXPECT_EQ(frame("writingPad"), 3);
  driver.wait(100);
  EXPECT_EQ(plays("HelpItsanemergency_FT2"), 1);
  driver.wait(100);
  // The sum is still 2, so neither voice was heard on the silent turn.
  EXPECT_EQ(plays("ComeOn_FT2") + plays("HelpItsanemergency_FT2"), 2) << "the list refills";
  driver.wait(100);
  EXPECT_EQ(plays("ComeOn_FT2"), 2);
  EXPECT_EQ(frame("writingPad"), 3) << "the pad keeps blinking";
}

TEST_F(FT2Test, AStarRestartsTheIdleCountButTheChecklistDoesNot) {
  showTreatment();
  step()->promptOn();
  driver.wait(60);
  // Had the 60 frames before the star still counted, the prompt would come 41 frames later, within
  // the 100 silent ones checked below.
  step()->playStarAnim();
  recorder().clear();
  driver.wait(100);
  EXPECT_EQ(plays("ComeOn_FT2"), 0);
  driver.wait(1);
  EXPECT_EQ(plays("ComeOn_FT2"), 1) << "the 101st frame after the star";
  // Brings the new count to about 40 before the checklist stops it.
  driver.wait(40);
  tapOn("writingPad");
  EXPECT_FALSE(step()->isWaitP);
  waitUntil("checklistPanel", "end", 10);
  tapOn("checklistPanel.btn_ChkClose");
  EXPECT_TRUE(step()->isWaitP);
  // A restarted count would be close to 0 here; 30 leaves room for a few ticks either way.
  EXPECT_GT(step()->waitTime, 30) << "the count goes on where it stopped";
}

TEST_F(FT2Test, TheChecklistShowsOnlyTheDoneTools) {
  showTreatment();
  // One tool done and the others open, so the list has a mark to show and one to leave out.
  cotton();
  tapOn("writingPad");
  waitUntil("checklistPanel", "end", 10);
  EXPECT_EQ(label("checklistPanel.inchkpanel.cottonChk"), "check");
  EXPECT_NE(label("checklistPanel.inchkpanel.ointmentChk"), "check");
  EXPECT_EQ(step()->GameState_T, "writingPad");
}

// Every 90 frames on the tank's frame the fish shivers or stops; from the fourth star it only
// stops.
TEST_F(FT2Test, TheFishShiversEveryNinetyFramesUntilTheFourthStar) {
  showTreatment();
  // Showing the treatment has already used up some frames, so the count is set to a known start.
  step()->responseTime = 0;
  driver.wait(90);
  EXPECT_EQ(step()->patientPose(), "normal");
  // The first change comes on frame 91 after the reset, and the later ones on 181, 271 and 361,
  // exactly 90 apart.
  driver.wait(1);
  EXPECT_EQ(step()->patientPose(), "shiver");
  driver.wait(90);
  EXPECT_EQ(step()->patientPose(), "normal");
  driver.wait(90);
  EXPECT_EQ(step()->patientPose(), "shiver");
  // Set while the fish shivers: the next turn must still bring it to rest, or it would shiver for
  // good.
  step()->toolCount = 4;
  driver.wait(90);
  EXPECT_EQ(step()->patientPose(), "normal");
  // Two more full turns, since a shiver that came back would show on the first and be gone again
  // on the second only if the turns still alternated.
  driver.wait(180);
  EXPECT_EQ(step()->patientPose(), "normal") << "no more shivers";
}

}  // namespace
}  // namespace ft2_testing
