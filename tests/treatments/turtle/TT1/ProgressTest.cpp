// The marks and their unlocks, the voices of the stars and of the idle prompt, the back key by
// the scene's state, and the pointer while a popup is open.

#include <functional>

#include "TT1Test.hpp"
#include "support/behind_the_checklist.hpp"

namespace tt1_testing {
namespace {

class ProgressTest : public TT1Test {
 protected:
  void SetUp() override { showTreatment(); }
};

TEST_F(ProgressTest, TheMarksStartAvailableButTheGauzeBandAndThePolisher) {
  const std::pair<const char*, const char*> marks[] = {
      {"panel1.towelChk", "blank"},       {"panel1.magnifierChk", "blank"},
      {"panel1.xraymachineChk", "blank"}, {"panel1.bandageChk", "blank"},
      {"panel2.cottonChk", "blank"},      {"panel2.gauzebandChk", "uncheck"},
      {"panel2.injectionChk", "blank"},   {"panel2.polisherChk", "uncheck"},
  };
  for (const auto& [mark, at] : marks) EXPECT_EQ(label(mark), at) << mark;
  // Closing the close-up moves the trays to their rest again: nothing is locked anew.
  xray();
  settle();
  openCloseUp("panel1.magnifier");
  tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(label("panel2.gauzebandChk"), "blank");
}

// The seventh star makes the polisher available whichever tool gives it; here the x-ray comes
// last of the seven and the gauze band waits for it.
TEST_F(ProgressTest, TheSeventhStarUnlocksThePolisherWhicheverToolGivesIt) {
  towel();
  settle();
  cotton();
  settle();
  magnifier();
  settle();
  injection();
  settle();
  bandages();
  settle();
  EXPECT_EQ(step()->toolCount, 5);
  EXPECT_EQ(label("panel2.polisherChk"), "uncheck");
  xray();
  settle();
  gauzeband();
  EXPECT_EQ(step()->toolCount, 7);
  EXPECT_EQ(label("panel2.polisherChk"), "blank");
  // The checklist copies the trays' checks.
  settle();
  tapOn("writingPad");
  waitUntil("checklistPanel", "end", 20);
  EXPECT_EQ(label("checklistPanel.inchkpanel.gauzebandChk"), "check");
  EXPECT_EQ(label("checklistPanel.inchkpanel.polisherChk"), "blank");
}

// After a star the pad keeps writing until it is pressed.
TEST_F(ProgressTest, AfterAStarThePadKeepsWritingUntilItIsOpened) {
  towel();
  ASSERT_EQ(step()->toolCount, 1);
  driver.wait(60);
  EXPECT_EQ(frame("writingPad"), 2);
  tapOn("writingPad");
  EXPECT_EQ(frame("writingPad"), 1);
}

TEST_F(ProgressTest, TheIdlePromptCoaxesInTurnThenOnceWithoutAVoice) {
  recorder().clear();
  step()->waitTime = 0;  // the count ran while the curtain opened
  driver.wait(150);
  EXPECT_EQ(frame("writingPad"), 1);
  driver.wait(1);
  EXPECT_EQ(frame("writingPad"), 3) << "the first prompt in the 151st frame";
  EXPECT_EQ(plays("Selection_TT1"), 1);
  driver.wait(4 * 150);
  const std::vector<std::string> voices = {"ComeOn_TT1", "TollyHurryUp_TT1",
                                           "ohthatpatientlooksunhealthy_TT1"};
  EXPECT_EQ(playedAmong(voices),
            (std::vector<std::string>{"ComeOn_TT1", "TollyHurryUp_TT1",
                                      "ohthatpatientlooksunhealthy_TT1", "ComeOn_TT1"}));
}

// The stars praise in turn, then once without a voice; every close of the close-up fills the
// lists again.
TEST_F(ProgressTest, ThePraiseVoicesComeInTurnAndTheCloseUpFillsThemAgain) {
  const std::vector<std::string> praise = {"FantasticWorkSound_TT1", "Goinggreat_TT1",
                                           "TollyIntelligentSound_TT1"};
  towel();
  settle();
  cotton();
  settle();
  injection();
  settle();
  EXPECT_EQ(playedAmong(praise), praise);
  xray();
  settle();
  EXPECT_EQ(playedAmong(praise).size(), 3u) << "the fourth star has no voice";
  magnifier();  // its close gives a star from full lists
  EXPECT_EQ(playedAmong(praise).size(), 4u);
  EXPECT_EQ(playedAmong(praise).back(), "FantasticWorkSound_TT1");
}

enum class Permission { SetTrue, Cleared, Unchanged };

struct BackRow {
  const char* state;
  std::function<void()> enter;
  const char* after;
  std::function<bool()> closedAtOnce;
  Permission permission;
};

TEST_F(ProgressTest, TheBackKeyActsByTheScenesState) {
  const BackRow rows[] = {
      {"menu", [] {}, "exitPopup", {}, Permission::SetTrue},
      {"exitPopup",
       [this] {
         tapOn("btn_Back");
         waitUntil("exitPopup", "end", 10);
       },
       "menu", [this] { return frame("exitPopup") == 1 && !step()->isWaitP; }, Permission::Cleared},
      {"writingPad",
       [this] {
         tapOn("writingPad");
         waitUntil("checklistPanel", "end", 20);
       },
       "menu", [this] { return frame("checklistPanel") == 1 && step()->isWaitP; },
       Permission::Cleared},
      {"zoomScreen", [this] { openCloseUp("panel1.magnifier"); }, "menu",
       [this] { return label("zoomPanel") == "zoomEnd" && step()->currentFrame() == 1; },
       Permission::Cleared},
      {"bandagePanel",
       [this] {
         dropOn("panel1.bandage", wound(1));
         waitUntil("bandagePanel", "end", 10);
       },
       "menu",
       [this] {
         return label("bandagePanel") == "bandageEnd" &&
                label("turtle.inturtle.shell.bandage1") == "default";
       },
       Permission::Unchanged},
  };
  for (const BackRow& row : rows) {
    SCOPED_TRACE(row.state);
    row.enter();
    ASSERT_EQ(step()->GameState_T, row.state);
    const bool before = row.permission == Permission::Cleared;
    SWCClass::canBackApp = before;
    driver.wait(1);
    EXPECT_EQ(SWCClass::canBackApp, row.permission == Permission::Unchanged ? before : !before);
    driver.back();
    EXPECT_EQ(step()->GameState_T, row.after);
    if (row.closedAtOnce) {
      EXPECT_TRUE(row.closedAtOnce());
    }
    EXPECT_EQ(shown(), "TT1");
    EXPECT_FALSE(stage->application().exitRequested());
    if (step()->GameState_T == "exitPopup") {
      waitUntil("exitPopup", "end", 10);
      tapOn("exitPopup.btnNo");
    }
    driver.wait(10);
  }
}

// From the last star on, the back key does nothing and never reaches the system, on the
// report too.
TEST_F(ProgressTest, AfterTheLastStarTheBackKeyDoesNothingOnTheReportEither) {
  cureAll();
  driver.back();
  EXPECT_EQ(frame("exitPopup"), 1);
  waitUntil("completePopup", "end", 60);
  SWCClass::canBackApp = true;
  driver.back();
  driver.wait(2);
  EXPECT_EQ(shown(), "TT1");
  EXPECT_FALSE(stage->application().exitRequested());
  EXPECT_EQ(frame("exitPopup"), 1);
  EXPECT_EQ(label("completePopup"), "end");
}

// Opening the exit popup puts a held tool back; behind the popup releases and moves do
// nothing.
TEST_F(ProgressTest, TheExitPopupPutsAHeldToolBackAndIgnoresWhatHappensBehindIt) {
  pressOn("panel1.towel");
  ASSERT_TRUE(step()->holding("Dtowel"));
  driver.back();
  waitUntil("exitPopup", "end", 10);
  EXPECT_FALSE(step()->dragObject);
  EXPECT_TRUE(clip("panel1.towel")->visible);
  moveTo(spot(1), 3);
  releaseOn(spot(1));
  EXPECT_EQ(step()->towel.counter, 0);
  EXPECT_EQ(frame(spot(1)), 1);
  tapOn("exitPopup.btnNo");
  EXPECT_EQ(step()->GameState_T, "menu");
}

// The back key while the close-up closes opens the exit popup; the close-up's end leaves
// the popup's state, so the next back key closes the popup and no tool acts behind it.
TEST_F(ProgressTest, TheBackKeyWhileTheCloseUpClosesKeepsTheExitPopupsState) {
  openCloseUp("panel1.magnifier");
  tapOn("zoomPanel.btnPanelClose");
  ASSERT_EQ(step()->GameState_T, "menu");
  ASSERT_EQ(step()->currentFrame(), 2) << "still closing";
  driver.back();
  ASSERT_EQ(step()->GameState_T, "exitPopup");
  driver.wait(30);
  EXPECT_EQ(step()->currentFrame(), 1) << "the close-up has closed";
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  pressOn("panel1.towel");
  EXPECT_FALSE(step()->dragObject);
  releaseOn("panel1.towel");
  driver.back();
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("exitPopup"), 1);
}

// A button answers a second finger while the first still holds a piece.
TEST_F(ProgressTest, TheCloseUpsCloseButtonAnswersWhileAPieceIsHeld) {
  openCloseUp("panel1.magnifier");
  pressOn("zoomPanel.inpanel.sp1");
  ASSERT_TRUE(step()->holding("Dsp1"));
  pressOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_FALSE(step()->dragObject) << "the piece went with the close-up";
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(step()->currentFrame(), 1);
  driver.release(stage->pointer());
}

TEST_F(ProgressTest, PausedTheClockStandsStillAndComesBackWhereItStood) {
  // A fresh scene against the clock.
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  backToTheHub();
  showTreatment(true);
  driver.wait(60);
  const int seconds = step()->levelTime;
  driver.deactivate();
  EXPECT_EQ(lastVolume("IngameSound1_TT1"), 0);
  driver.wait(100);
  EXPECT_EQ(step()->levelTime, seconds);
  driver.activate();
  driver.wait(50);
  EXPECT_EQ(step()->levelTime, seconds + 2);
}

// The magnifier taken beside the open checklist and let go on the shell opens no close-up.
TEST_F(ProgressTest, TheMagnifierLetGoBehindTheChecklistOpensNoCloseUp) {
  testing_support::letGoBehindTheChecklist(*this, driver, "panel1.magnifier", "backhit", 20);
  EXPECT_EQ(frame("zoomPanel"), 1);
}

// The time runs out with the shell's close-up open: its X, left above the clock report, closes
// nothing behind it, and the heart bar stays shown.
using TimeUpTest = TT1Test;

TEST_F(TimeUpTest, TheCloseUpsXOverTheClockReportClosesNothing) {
  showTreatment(true);
  openCloseUp("panel1.magnifier");
  auto bar = clip("gameBar");
  while (bar->currentFrame() < 99) bar->nextFrame();
  step()->tempTime = step()->settings.barStepFrames - 2;
  driver.wait(2);
  ASSERT_TRUE(TT1::statics.levelup);
  waitUntil("clockcompletePopup", "end", 20);
  EXPECT_FALSE(step()->child("btn_Back")->visible);
  tapOn("zoomPanel.btnPanelClose");
  driver.wait(20);
  EXPECT_EQ(step()->GameState_T, "zoomScreen");
  EXPECT_EQ(step()->currentFrame(), 2) << "the close-up stays as it stands";
  EXPECT_TRUE(bar->visible) << "the heart bar stays under the report";
}

}  // namespace
}  // namespace tt1_testing
