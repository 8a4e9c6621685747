// The marks and their unlocks, the voices of the stars and of the idle prompt, the laughs, the
// checklist and the back key by the scene's state.

#include <functional>
#include <optional>

#include "TT2Test.hpp"
#include "support/behind_the_checklist.hpp"

namespace tt2_testing {
namespace {

class ProgressTest : public TT2Test {
 protected:
  void SetUp() override { showTreatment(); }
};

TEST_F(ProgressTest, TheMarksStartAsTheirTableSays) {
  const std::pair<const char*, const char*> marks[] = {
      {"panel1.towelChk", "blank"},        {"panel1.needleremoverChk", "blank"},
      {"panel1.sprayChk", "uncheck"},      {"panel1.lotionChk", "uncheck"},
      {"panel2.glassremoverChk", "blank"}, {"panel2.threadChk", "uncheck"},
      {"panel2.bandageChk", "uncheck"},    {"panel2.capsuleChk", "blank"},
  };
  for (const auto& [mark, at] : marks) EXPECT_EQ(label(mark), at) << mark;
  EXPECT_EQ(step()->patientPose(), "shaking");
}

TEST_F(ProgressTest, TheStarsPraiseInTurnThenOnceWithoutAVoice) {
  const std::vector<std::string> voices = {"AmazingSound_TT2", "FabulousSound_TT2", "Great_TT2"};
  recorder().clear();
  towel();
  capsule();
  thorns();
  splinters();
  spray();
  EXPECT_EQ(step()->toolCount, 5);
  EXPECT_EQ(playedAmong(voices), (std::vector<std::string>{"AmazingSound_TT2", "FabulousSound_TT2",
                                                           "Great_TT2", "AmazingSound_TT2"}));
}

TEST_F(ProgressTest, TheIdlePromptCoaxesInTurnThenOnceWithoutAVoice) {
  recorder().clear();
  step()->waitTime = 0;  // the count ran while the curtain opened
  driver.wait(150);
  EXPECT_EQ(frame("writingPad"), 1);
  driver.wait(1);
  EXPECT_EQ(frame("writingPad"), 3) << "the first prompt in the 151st frame";
  EXPECT_EQ(plays("Selection_TT2"), 1);
  driver.wait(4 * 150);
  EXPECT_EQ(playedAmong({"ComeOn_TT2", "TollyHurryUp_TT2", "ohthatpatientlooksunhealthy_TT2"}),
            (std::vector<std::string>{"ComeOn_TT2", "TollyHurryUp_TT2",
                                      "ohthatpatientlooksunhealthy_TT2", "ComeOn_TT2"}));
}

// Two laughs after a star, and the turtle is back to feeling poorly with the prompt counting
// from 0; after the eighth star it laughs on.
TEST_F(ProgressTest, TwoLaughsAfterAStarAndTheTurtleRestsUntilTheLastStar) {
  capsule();
  ASSERT_EQ(step()->patientPose(), "happy");
  for (int t = 0; t < 40 && step()->patientPose() == "happy"; ++t) driver.wait(1);
  EXPECT_EQ(step()->patientPose(), "sad");
  EXPECT_TRUE(step()->isWaitP);
  EXPECT_LT(step()->waitTime, 5);
  cureAllButTheLast();
  dropOn("panel2.capsule", "hitmouth");
  driver.wait(60);
  EXPECT_EQ(step()->patientPose(), "happy") << "laughing on after the end";
}

// The checklist shows checked exactly the tools whose tray marks were checked when it opened.
TEST_F(ProgressTest, TheChecklistCopiesTheTraysChecks) {
  towel();
  capsule();
  tapOn("writingPad");
  waitUntil("checklistPanel", "end", 20);
  EXPECT_EQ(step()->GameState_T, "writingPad");
  const std::pair<const char*, const char*> marks[] = {
      {"towelChk", "check"},   {"needleremoverChk", "blank"}, {"sprayChk", "blank"},
      {"lotionChk", "blank"},  {"glassremoverChk", "blank"},  {"threadChk", "blank"},
      {"bandageChk", "blank"}, {"capsuleChk", "check"},
  };
  for (const auto& [mark, at] : marks)
    EXPECT_EQ(label("checklistPanel.inchkpanel." + std::string(mark)), at) << mark;
}

struct BackCase {
  const char* state;
  std::function<void(TT2Test&)> open;
  std::function<void(TT2Test&)> check;
  std::optional<bool> permission;  // canBackApp as the frame loop writes it
};

class BackKeyTest : public TT2Test, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, TheKeyDoesWhatItsStateSays) {
  const BackCase& c = GetParam();
  showTreatment();
  c.open(*this);
  ASSERT_EQ(step()->GameState_T, c.state);
  if (c.permission) {
    SWCClass::canBackApp = !*c.permission;
    driver.wait(1);
    EXPECT_EQ(SWCClass::canBackApp, *c.permission);
  }
  driver.back();
  c.check(*this);
  EXPECT_FALSE(stage->application().exitRequested()) << "the key never leaves the game";
}

const BackCase kBackCases[] = {
    {"menu", [](TT2Test&) {},
     [](TT2Test& t) {
       EXPECT_EQ(t.step()->GameState_T, "exitPopup");
       EXPECT_FALSE(t.step()->isWaitP);
     },
     true},
    {"exitPopup",
     [](TT2Test& t) {
       t.tapOn("btn_Back");
       t.waitUntil("exitPopup", "end", 10);
     },
     [](TT2Test& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.frame("exitPopup"), 1);
       EXPECT_FALSE(t.step()->isWaitP) << "the idle prompt stays off";
     },
     false},
    {"writingPad", [](TT2Test& t) { t.tapOn("writingPad"); },
     [](TT2Test& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.frame("checklistPanel"), 1);
       EXPECT_TRUE(t.step()->isWaitP);
     },
     false},
    {"zoomScreen",
     [](TT2Test& t) {
       t.step()->unlock("thread");
       t.openStitches(1);
     },
     [](TT2Test& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.step()->currentFrame(), 1);
       EXPECT_EQ(t.label("zoomPanel"), "zoomEnd");
     },
     false},
    {"bandagePanel",
     [](TT2Test& t) {
       t.step()->iscut[1] = true;
       t.step()->unlock("bandage");
       t.step()->setVisibility();
       t.dropOn("panel2.bandage", TT2Test::cut(1));
       t.waitUntil("bandagePanel", "end", 10);
     },
     [](TT2Test& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.label("bandagePanel"), "bandageEnd");
       EXPECT_EQ(t.label(TT2Test::bandageOn(1)), "default");
     },
     std::nullopt},
    {"pause",
     [](TT2Test& t) {
       t.pressOn("panel1.needleremover");
       t.moveTo(TT2Test::thorn(1));
     },
     [](TT2Test& t) {
       EXPECT_EQ(t.step()->GameState_T, "pause");
       EXPECT_TRUE(t.step()->holding("Dneedleremover1"));
     },
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(ByState, BackKeyTest, ::testing::ValuesIn(kBackCases),
                         [](const auto& info) { return std::string(info.param.state); });

// From the last star on the key does nothing, on the report too, also after a press on the pad
// in the end delay; it never reaches the system.
TEST_F(TT2Test, AfterTheLastStarTheBackKeyIsHeldAndNeverLeavesTheGame) {
  showTreatment();
  cureAll();
  ASSERT_TRUE(step()->endGame);
  tapOn("writingPad");
  driver.back();
  EXPECT_NE(step()->GameState_T, "exitPopup");
  waitUntil("completePopup", "end", 60);
  driver.back();
  EXPECT_EQ(frame("exitPopup"), 1);
  EXPECT_FALSE(stage->application().exitRequested());
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_TRUE(SWCClass::turtlehappy);
}

// The capsule taken beside the open checklist and let go at the mouth is not eaten.
TEST_F(ProgressTest, TheCapsuleLetGoBehindTheChecklistIsNotEaten) {
  testing_support::letGoBehindTheChecklist(*this, driver, "panel2.capsule", "hitmouth", 40);
  EXPECT_NE(label("panel2.capsuleChk"), "check");
}

}  // namespace
}  // namespace tt2_testing
