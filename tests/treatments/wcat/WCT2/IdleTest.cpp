// The scene's idle life: the prompt every 100 frames with its coaxing voices, the meow every
// 150, the laughs that end in the rest pose the work done so far gives, and the end behind an
// exit question left open.

#include "PawsTest.hpp"

namespace wct2_testing {
namespace {

TEST_F(PawsTest, AnUntouchedSceneCoaxesEveryHundredFramesAndMeowsEveryHundredAndFifty) {
  showTreatment();
  const int waited = step()->waitTime;
  const int first = ticksUntilPlayed("ComeOn_WCT2", 1, 200);
  EXPECT_EQ(waited + first, 101) << "the prompt on the 101st frame of waiting";
  EXPECT_EQ(frame("writingPad"), 3) << "the pad blinks";
  EXPECT_EQ(plays("Selection_WCT2"), 1);
  EXPECT_EQ(ticksUntilPlayed("HelpItsanemergency_WCT2", 1, 200), 100);
  EXPECT_EQ(ticksUntilPlayed("Ohthatpatientlooksunhealthy_WCT2", 1, 200), 100);
  driver.wait(100);
  EXPECT_EQ(plays("ComeOn_WCT2"), 1) << "the fourth prompt has no voice";
  EXPECT_EQ(ticksUntilPlayed("ComeOn_WCT2", 2, 200), 100);
  EXPECT_GE(plays("CatNegative2_WCT2"), 3) << "the resting cat meows now and then";
}

// The blinking pad's indicator calls "select" at its frame 14, pass after pass; the pad at rest
// has none.
TEST_F(PawsTest, TheBlinkingPadsIndicatorCallsSelectEveryPass) {
  showTreatment();
  ticksUntilPlayed("ComeOn_WCT2", 1, 200);
  ASSERT_EQ(frame("writingPad"), 3);
  const int prompted = plays("Selection_WCT2");
  for (int pass = 1; pass <= 3; ++pass) {
    ticksUntilPlayed("Selection_WCT2", prompted + pass, 40);
    EXPECT_EQ(plays("Selection_WCT2"), prompted + pass) << "pass " << pass;
    EXPECT_EQ(frame("writingPad.indicatoifgfffdf_53"), 14) << "pass " << pass;
  }
  tapOn("writingPad");
  EXPECT_FALSE(clip("writingPad.indicatoifgfffdf_53"))
      << "no indicator once the pad has stopped blinking";
}

// After a star the pad keeps writing until the checklist is opened.
TEST_F(PawsTest, AfterAStarThePadKeepsWritingUntilItIsOpened) {
  showTreatment();
  injection();
  ASSERT_EQ(step()->toolCount, 1);
  driver.wait(60);
  EXPECT_EQ(frame("writingPad"), 2);
}

TEST_F(PawsTest, AfterTwoLaughsTheCatRestsSadUntilTheMainWorkIsDone) {
  showTreatment();
  injection();
  EXPECT_EQ(label("cat"), "happy");
  for (int i = 0; i < 40 && label("cat") == "happy"; ++i) driver.wait(1);
  EXPECT_EQ(label("cat"), "sad");
  EXPECT_TRUE(step()->isWaitP) << "the laughs start the prompt again";
  EXPECT_LE(step()->waitTime, 1) << "from 0";
  needles();
  ice();
  ointment();
  thread();
  bandage();
  scissors();
  for (int i = 0; i < 40 && label("cat") == "happy"; ++i) driver.wait(1);
  EXPECT_EQ(label("cat"), "sad") << "the scissors took the bandage off: not all done";
}

// The last star while the exit question is up: the report comes over it, and Yes in the end
// delay counts the cure as Next does.
TEST_F(PawsTest, TheLastStarBehindTheExitQuestionEndsInTheReport) {
  showTreatment();
  cureAllButTheLast();
  chooseFood("FD_cake");
  dropOn("panel2.food", "hitmouth");
  ASSERT_EQ(label("cat"), "eat");
  driver.back();
  ASSERT_EQ(step()->GameState_T, "exitPopup");
  waitUntil("completePopup", "end", 80);
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_EQ(frame("exitPopup"), 1) << "the report closes the question";
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_TRUE(petCured());
}

TEST_F(PawsTest, YesInTheEndDelayCountsTheCure) {
  showTreatment();
  cureAllButTheLast();
  chooseFood("FD_cake");
  dropOn("panel2.food", "hitmouth");
  driver.back();
  waitUntil("exitPopup", "end", 10);
  waitUntil("panel2.cookieChk", "check", 30);
  ASSERT_TRUE(step()->endGame);
  tapOn("exitPopup.btnYes");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(petCured());
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

}  // namespace
}  // namespace wct2_testing
