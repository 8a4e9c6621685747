// The back key in each of the scene's states, and the back arrow where it does nothing.

#include <functional>

#include "FT2Test.hpp"

namespace ft2_testing {
namespace {

// Each row starts from a freshly shown treatment, is brought into its state by reach, gets one
// press of the back key, and is then compared with stateAfter and with its own check.
TEST_F(FT2Test, TheBackKeyActsByTheSceneState) {
  struct Row {
    const char* state;
    std::function<void()> reach;  // brings the scene into the state
    const char* stateAfter;
    std::function<void()> check;  // what else the key did
  };
  const Row rows[] = {
      {"menu", [] {}, "exitPopup",
       [this] {
         EXPECT_GT(frame("exitPopup"), 1) << "the exit popup opens";
         EXPECT_TRUE(step()->isWaitP);
         // A small bound instead of 0, because the count already runs again during the tick after
         // the key.
         EXPECT_LT(step()->waitTime, 5) << "counted again from 0";
       }},
      {"exitPopup",
       [this] {
         tapOn("btn_Back");
         // Switched off by hand so that the check can tell whether the key turns it on. The key
         // leaves it off, whereas the popup's No button switches it on.
         step()->isWaitP = false;
       },
       "menu",
       [this] {
         EXPECT_EQ(frame("exitPopup"), 1);
         EXPECT_FALSE(step()->isWaitP) << "the prompt keeps its switch";
       }},
      {"writingPad", [this] { tapOn("writingPad"); }, "menu",
       [this] {
         EXPECT_EQ(frame("checklistPanel"), 1);
         EXPECT_TRUE(step()->isWaitP);
       }},
      {"zoomScreen", [this] { openZoom("panel1.xraymachine"); }, "menu",
       [this] {
         EXPECT_EQ(label("zoomPanel"), "zoomEnd");
         EXPECT_GE(stops("ScanSound_FT2"), 1);
         EXPECT_FALSE(step()->dragObject);
         EXPECT_TRUE(clip("panel1.xraymachine")->visible);
         // The step's own timeline has to be back on its first frame, as it is when no tool is in
         // use.
         EXPECT_EQ(step()->currentFrame(), 1);
       }},
      {"bandagePanel",
       [this] {
         // Letting the bandage go on the cut opens the colours above the close-up. The key goes
         // back one level only, so the close-up has to stay open.
         openZoom("panel1.bandage");
         moveTo(inZoom("hitcut1"));
         releaseOn(inZoom("hitcut1"));
         waitUntil("bandagePanel", "end", 10);
       },
       "zoomScreen", [this] { EXPECT_EQ(label("zoomPanel"), "end"); }},
      {"bonePanel",
       [this] {
         openZoom("panel1.xraymachine");
         searchXray();
         waitUntil("bonePanel", "end", 30);
       },
       "menu",
       [this] {
         EXPECT_EQ(label("bonePanel"), "bonePanelEnd");
         EXPECT_TRUE(clip("panel1.xraymachine")->visible);
         EXPECT_EQ(step()->currentFrame(), 1);
         // The break was found but no bone was placed, so the x-ray stays open to be done again.
         EXPECT_EQ(label("panel1.xraymachineChk"), "blank");
       }},
      {"toyPanel",
       [this] {
         // The toy is locked until the fourth star; unlocking it directly saves playing four tools
         // first.
         step()->unlock("toy");
         tapOn("panel1.toy");
         waitUntil("toyPanel", "end", 10);
       },
       "menu",
       [this] {
         EXPECT_EQ(frame("toyPanel"), 1);
         EXPECT_FALSE(step()->isToyActDone) << "the toy is not done";
         EXPECT_EQ(step()->toolCount, 0);
       }},
      {"pause",
       [this] {
         openZoom("panel1.xraymachine");
         // Does not wait for the bone panel to open: the state is "pause" in between, and there
         // the key must change nothing.
         searchXray();
       },
       "pause", [this] { EXPECT_EQ(frame("exitPopup"), 1); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.state);
    showTreatment();
    r.reach();
    // Checked before the key is pressed, so a row that never reached its state is not mistaken for
    // a wrong answer to the key.
    ASSERT_EQ(step()->GameState_T, r.state);
    driver.back();
    driver.wait(1);
    EXPECT_EQ(step()->GameState_T, r.stateAfter);
    r.check();
    // The next row starts on a fresh treatment.
    shell->loadRequiredGame("GamePlay");
    backToTheHub();
  }
}

TEST_F(FT2Test, AfterTheSixthStarTheBackKeyAndTheBackArrowDoNothing) {
  showTreatment();
  cureAll();
  // The scene must already be ending, or the two presses below would prove nothing.
  ASSERT_TRUE(step()->endGame);
  driver.back();
  tapOn("btn_Back");
  EXPECT_EQ(frame("exitPopup"), 1);
  EXPECT_NE(step()->GameState_T, "exitPopup");
}

TEST_F(FT2Test, NoOnTheExitPopupReturnsToFreePlayAndCountsTheIdleTimeAfresh) {
  showTreatment();
  tapOn("btn_Back");
  EXPECT_EQ(plays("PopUp_FT2"), 1);
  EXPECT_FALSE(step()->isWaitP);
  // The question is spoken while the popup opens, so its voice is checked only at "end"; the
  // popup's sound comes with the tap itself.
  waitUntil("exitPopup", "end", 10);
  EXPECT_EQ(plays("Doyouwanttoreturntohospitallobby_FT2"), 1);
  tapOn("exitPopup.btnNo");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_TRUE(step()->isWaitP);
  EXPECT_LT(step()->waitTime, 5);
}

// The pad tapped below the exit question: the checklist stays shut behind the question, and No
// still answers.
TEST_F(FT2Test, ThePadBelowTheExitQuestionOpensNoChecklist) {
  showTreatment();
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  tapOn("writingPad");
  // Twice the ten ticks in which the checklist opens elsewhere, so a late opening would be seen
  // too.
  driver.wait(20);
  EXPECT_EQ(frame("checklistPanel"), 1) << "the checklist opened behind the question";
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  tapOn("exitPopup.btnNo");
  EXPECT_EQ(step()->GameState_T, "menu") << "No answers";
}

}  // namespace
}  // namespace ft2_testing
