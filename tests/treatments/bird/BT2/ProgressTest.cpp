// Which tool is ready when: the marks as the trays arrive, the two unlock chains step by step,
// the refusal of a tool whose turn has not come, and the stars each step gives.

#include "BT2Test.hpp"
#include "support/behind_the_checklist.hpp"

namespace bt2_testing {
namespace {

TEST_F(BT2Test, TheTraysArriveWithTheFirstToolOfEachChainAndTheBrushReady) {
  showTreatment();
  const std::pair<const char*, const char*> marks[] = {
      {"panel1.scannerChk", "blank"},     {"panel1.linkerChk", "uncheck"},
      {"panel1.biscuitChk", "uncheck"},   {"panel1.bandageChk", "uncheck"},
      {"panel2.brushChk", "blank"},       {"panel2.xraymachineChk", "blank"},
      {"panel2.gauzebandChk", "uncheck"}, {"panel2.shockmachineChk", "uncheck"},
  };
  for (const auto& [mark, shows] : marks) EXPECT_EQ(label(mark), shows) << mark;
  EXPECT_EQ(step()->patientPose(), "normal");
  EXPECT_FALSE(clip("shockbar")->visible);
  EXPECT_FALSE(clip("blackbird")->visible);
}

// Each step of the cure, in turn: the mark it checks, the one it readies, and one star.
TEST_F(BT2Test, EachStepChecksItsOwnMarkAndReadiesTheNextOfItsChain) {
  showTreatment();
  struct Row {
    const char* tool;
    const char* checks;
    const char* readies;  // "" for none
  };
  const Row rows[] = {
      {"scanner", "panel1.scannerChk", "panel1.linkerChk"},
      {"linker", "panel1.linkerChk", "panel2.shockmachineChk"},
      {"shock machine", "panel2.shockmachineChk", "panel1.bandageChk"},
      {"bandage", "panel1.bandageChk", "panel1.biscuitChk"},
      {"brush", "panel2.brushChk", ""},
      {"x-ray", "panel2.xraymachineChk", "panel2.gauzebandChk"},
      {"gauze band", "panel2.gauzebandChk", ""},
      {"food", "panel1.biscuitChk", ""},
  };
  const auto steps = cureSteps();
  ASSERT_EQ(steps.size(), std::size(rows));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(rows[i].tool);
    ASSERT_EQ(steps[i].tool, rows[i].tool);
    if (*rows[i].readies) {
      EXPECT_EQ(label(rows[i].readies), "uncheck");
    }
    steps[i].play();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(label(rows[i].checks), "check");
    if (*rows[i].readies) {
      EXPECT_EQ(label(rows[i].readies), "blank");
    }
    EXPECT_EQ(step()->toolCount, int(i) + 1);
  }
}

// The bones joined before the x-ray would leave the gauze band's star for good out of reach:
// a tool whose mark says "not yet" neither comes off its tray nor opens anything.
TEST_F(BT2Test, AToolWhoseTurnHasNotComeIsRefused) {
  showTreatment();
  struct Row {
    const char* icon;
    const char* twin;
  };
  const Row rows[] = {{"panel2.gauzeband", "Dgauzeband"},
                      {"panel1.linker", "Dlinker"},
                      {"panel2.shockmachine", "Dshockmachine"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.icon);
    pressOn(r.icon);
    EXPECT_FALSE(step()->dragObject);
    releaseOn("bird");
  }
  tapOn("panel1.food");
  EXPECT_EQ(step()->GameState_T, "menu") << "the food panel waits for its turn";
  EXPECT_EQ(frame("foodPanel"), 1);
  tapOn("panel1.bandage");
  EXPECT_EQ(frame("bandagePanel"), 1);
  EXPECT_EQ(step()->toolCount, 0);
}

// A done search keeps its mark: the x-ray picked up again shows nothing and gives nothing.
TEST_F(BT2Test, ASearchDoneOnceFindsNothingMore) {
  showTreatment();
  xray();
  settle();
  pressOn("panel2.xraymachine");
  ASSERT_TRUE(step()->holding("Dxraymachine"));
  EXPECT_FALSE(clip("blackbird")->visible);
  moveAt({380, 250}, Step_BT2::XRAY_MOVES);
  moveTo("hitxraybone");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(step()->toolCount, 1);
}

// The scanner taken beside the open checklist and let go on the budgie scans no head.
TEST_F(BT2Test, TheScannerLetGoBehindTheChecklistScansNothing) {
  showTreatment();
  testing_support::letGoBehindTheChecklist(*this, driver, "panel1.scanner", "bird.hit", 60);
  EXPECT_NE(label("hand"), "h_head");
  EXPECT_NE(label("panel1.scannerChk"), "check");
}

}  // namespace
}  // namespace bt2_testing
