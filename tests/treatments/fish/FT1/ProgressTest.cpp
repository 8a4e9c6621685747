// The order the tools open up in (the marks table), the stars and their voices, the idle prompt
// and its voices, the fish's reactions and the checklist.

#include "FT1Test.hpp"
#include "support/behind_the_checklist.hpp"
#include "treatments/fish/FT1/patient/Mc_fishgold_12.hpp"

namespace ft1_testing {
namespace {

const char* const kMarks[] = {"panel2.filtermachineChk", "panel2.poisonremoverChk",
                              "panel1.heartmachineChk",  "panel2.shockmachineChk",
                              "panel1.medicineChk",      "panel1.ballChk"};

// After each step of the cure, every mark: "blank" ready, "uncheck" not yet, "check" done.
struct MarksRow {
  const char* after;
  const char* marks[6];  // in kMarks' order
};
const MarksRow kMarksTable[] = {
    {"the start", {"blank", "blank", "blank", "uncheck", "uncheck", "uncheck"}},
    {"filter", {"check", "blank", "blank", "uncheck", "uncheck", "uncheck"}},
    {"poison remover", {"check", "check", "blank", "uncheck", "uncheck", "uncheck"}},
    {"heart monitor", {"check", "check", "check", "blank", "uncheck", "uncheck"}},
    {"shocks", {"check", "check", "check", "check", "blank", "blank"}},
    {"medicine", {"check", "check", "check", "check", "check", "blank"}},
    {"ball", {"check", "check", "check", "check", "check", "check"}},
};

TEST_F(FT1Test, EachStepReadiesTheNextAsTheMarksTableSays) {
  showTreatment();
  driver.wait(3);
  const auto steps = cureSteps();
  for (std::size_t row = 0; row < std::size(kMarksTable); ++row) {
    const MarksRow& r = kMarksTable[row];
    SCOPED_TRACE(std::string("after ") + r.after);
    if (row > 0) {
      steps[row - 1].play();
      ASSERT_FALSE(HasFatalFailure());
    }
    for (std::size_t m = 0; m < std::size(kMarks); ++m)
      EXPECT_EQ(label(kMarks[m]), r.marks[m]) << kMarks[m];
    EXPECT_EQ(step()->toolCount, int(row));
  }
}

// A tool whose mark says "not yet" is neither picked up nor opened.
TEST_F(FT1Test, ToolsNotYetReadyRefuseThePress) {
  showTreatment();
  driver.wait(3);
  tapOn("panel2.shockmachine");
  EXPECT_EQ(frame("zoomPanel"), 1) << "no shocks before the heart check";
  tapOn("panel1.ball");
  EXPECT_EQ(frame("toyPanel"), 1);
  pressOn("panel1.medicine");
  EXPECT_EQ(step()->dragObject, nullptr);
  releaseOn("panel1.medicine");
  EXPECT_EQ(step()->GameState_T, "menu");
}

TEST_F(FT1Test, SixStarsPraiseInTurnAndEndThePlay) {
  showTreatment();
  cureAll();
  EXPECT_EQ(step()->toolCount, 6);
  EXPECT_EQ(plays("StarSound_FT1"), 6);
  // "tollyh1", "tollyh2", "tollyh3", none, "tollyh1", "tollyh2".
  EXPECT_EQ(plays("Perfect_FT1"), 2);
  EXPECT_EQ(plays("Superb_FT1"), 2);
  EXPECT_EQ(plays("WellDone_FT1"), 1);
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(step()->child("btn_Back")->visible);
  // The end comes on the 20th running frame after the last star.
  EXPECT_EQ(frame("completePopup"), 1);
  driver.wait(18);
  EXPECT_EQ(frame("completePopup"), 1);
  driver.wait(2);
  EXPECT_NE(frame("completePopup"), 1);
}

TEST_F(FT1Test, TheIdlePromptBlinksThePadAndCoaxesInTurn) {
  showTreatment();
  recorder().clear();
  step()->waitTime = 0;
  struct Prompt {
    const char* voice;  // nullptr: none
  };
  const Prompt prompts[] = {{"ComeOn_FT1"}, {"HelpItsanemergency_FT1"}, {nullptr}, {"ComeOn_FT1"}};
  int quiet = 100;  // the first on the 101st frame after a restart, then every 100
  for (const Prompt& p : prompts) {
    recorder().clear();
    driver.wait(quiet);
    quiet = 99;
    EXPECT_EQ(plays("Selection_FT1"), 0) << "not before the 101st frame";
    driver.wait(1);
    EXPECT_EQ(frame("writingPad"), 3) << "the pad blinks";
    EXPECT_EQ(plays("Selection_FT1"), 1);
    EXPECT_EQ(plays("ComeOn_FT1") + plays("HelpItsanemergency_FT1"), p.voice ? 1 : 0);
    if (p.voice) {
      EXPECT_EQ(plays(p.voice), 1);
    }
    step()->clip("writingPad")->gotoAndStop(1);
  }
}

TEST_F(FT1Test, TheSickFishSleepsAndShiversInTurnAndTheCuredOneEatsAndJumps) {
  showTreatment();
  step()->responseTime = 0;
  const char* sick[] = {"shiver", "sleep", "shiver"};
  int wait = 101;  // the first on the 101st frame, then every 100
  for (const char* pose : sick) {
    driver.wait(wait);
    wait = 100;
    EXPECT_EQ(step()->patientPose(), pose);
  }
  cureUpTo("medicine");
  settle();
  ASSERT_EQ(step()->patientPose(), "normal");
  step()->responseTime = 0;
  step()->expCount = 0;
  driver.wait(101);
  EXPECT_EQ(step()->patientPose(), "eat");
  EXPECT_GE(stops("BubbleSound_FT1"), 1) << "the bubbling stops for the cured fish";
  driver.wait(Fisheat_24::END);
  EXPECT_EQ(step()->patientPose(), "normal") << "back from eating by itself";
  driver.wait(100 - Fisheat_24::END);
  EXPECT_EQ(step()->patientPose(), "jump");
  driver.wait(2 * fishfineppjump_31::END + 1);
  EXPECT_EQ(step()->patientPose(), "normal") << "two jumps, then a rest";
}

TEST_F(FT1Test, TheChecklistShowsExactlyTheToolsDone) {
  showTreatment();
  cureUpTo("heart monitor");
  tapOn("writingPad");
  EXPECT_EQ(step()->GameState_T, "writingPad");
  waitUntil("checklistPanel", "end", 10);
  const char* done[] = {"filtermachineChk", "poisonremoverChk"};
  const char* notDone[] = {"heartmachineChk", "shockmachineChk", "medicineChk", "ballChk"};
  for (const char* m : done)
    EXPECT_EQ(label(std::string("checklistPanel.inchkpanel.") + m), "check") << m;
  for (const char* m : notDone)
    EXPECT_NE(label(std::string("checklistPanel.inchkpanel.") + m), "check") << m;
  tapOn("checklistPanel.btn_ChkClose");
  EXPECT_EQ(step()->GameState_T, "menu");
}

// The heart monitor taken beside the open checklist and let go over the tank hangs nothing on
// the finger, and the checklist's close button answers.
TEST_F(FT1Test, TheHeartMonitorLetGoBehindTheChecklistHangsNothingOnTheFinger) {
  showTreatment();
  testing_support::letGoBehindTheChecklist(*this, driver, "panel1.heartmachine", "tank.hit", 20);
  EXPECT_EQ(frame("zoomPanel"), 1);
}

}  // namespace
}  // namespace ft1_testing
