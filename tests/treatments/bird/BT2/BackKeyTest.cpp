// The back key by the scene's state, the back button and the writing pad only in the menu, and
// the way back while a search result shows.

#include "BT2Test.hpp"

namespace bt2_testing {
namespace {

// One play from the first tool to the bone panel; at each state on the way the back key does
// what its row says.
TEST_F(BT2Test, TheBackKeyClosesWhatIsOpenAndAsksToLeaveFromTheMenu) {
  showTreatment();
  const auto backIn = [this](const std::string& state) {
    ASSERT_EQ(step()->GameState_T, state);
    driver.back();
    driver.wait(1);
  };
  backIn("menu");
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  EXPECT_FALSE(step()->isWaitP) << "the prompt is off while the question is up";
  waitUntil("exitPopup", "end", 10);
  backIn("exitPopup");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("exitPopup"), 1);
  EXPECT_FALSE(step()->isWaitP) << "closed by the key, the prompt waits for the next step";

  tapOn("writingPad");
  backIn("writingPad");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("checklistPanel"), 1);
  EXPECT_TRUE(step()->isWaitP);

  scanner();
  settle();
  linkerSearch();
  backIn("zoomScreen");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(label("zoomPanel"), "zoomEnd");

  pressOn("panel1.linker");
  moveTo("hitbrain");
  backIn("pause");
  EXPECT_EQ(step()->GameState_T, "pause") << "the key waits while the find shows";
  EXPECT_EQ(frame("exitPopup"), 1);
  driver.release(stage->pointer());
  waitUntil("zoomPanel", "end", Step_BT2::BRAIN_RESULT_FRAMES + 5);
  joinLines();
  waitUntil("zoomPanel", "zoomEnd", 20);
  settle();

  shock();
  backIn("bandagePanel");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(label("bandagePanel"), "bandageEnd");
  EXPECT_EQ(step()->currentBandage, "default");
  driver.until("step.tray", "frame", "3", 20);
  dropOn("tray.intray.scissor", "bird.hit");
  waitUntil("panel1.bandageChk", "check", 30);
  settle();

  tapOn("panel1.food");
  waitUntil("foodPanel", "end", 10);
  backIn("foodPanel");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("foodPanel"), 1);
  EXPECT_EQ(frame("panel1.food"), 1) << "no food chosen";

  xray();
  settle();
  openBonePanel();
  backIn("bonePanel");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(label("bonePanel"), "boneEnd");
  EXPECT_TRUE(clip("panel2.gauzeband")->visible);
  EXPECT_FALSE(HasFailure());
}

// Over an open panel or a search result the back button and the pad do nothing: they would
// leave the panel open under a state that no longer knows it.
TEST_F(BT2Test, TheBackButtonAndThePadAnswerOnlyInTheMenu) {
  showTreatment();
  pressOn("panel2.xraymachine");
  moveAt({380, 250}, Step_BT2::XRAY_MOVES - 1);
  moveTo("hitxraybone");
  ASSERT_EQ(step()->GameState_T, "pause");
  driver.release(stage->pointer());
  for (const char* path : {"btn_Back", "writingPad"}) {
    SCOPED_TRACE(path);
    tapOn(path);
    EXPECT_EQ(step()->GameState_T, "pause");
    EXPECT_EQ(frame("exitPopup"), 1);
    EXPECT_EQ(frame("checklistPanel"), 1);
  }
  for (const char* open : {"bonePanel", "foodPanel", "bandagePanel"}) {
    SCOPED_TRACE(open);
    step()->GameState_T = open;
    step()->clickActivity("writingPad");
    EXPECT_EQ(step()->GameState_T, open);
  }
  step()->GameState_T = "pause";
  waitUntil("panel2.xraymachineChk", "check", Step_BT2::XRAY_RESULT_FRAMES + 5);
  EXPECT_EQ(step()->GameState_T, "menu");
  tapOn("btn_Back");
  EXPECT_EQ(step()->GameState_T, "exitPopup");
}

// After the eighth star the key does nothing in the scene and the back button is hidden.
TEST_F(BT2Test, AfterTheLastStarTheBackKeyDoesNothing) {
  showTreatment();
  cureAll();
  ASSERT_TRUE(step()->endGame);
  driver.back();
  driver.wait(1);
  EXPECT_EQ(frame("exitPopup"), 1);
  EXPECT_FALSE(step()->child("btn_Back")->visible);
}

}  // namespace
}  // namespace bt2_testing
