// The marks and what unlocks them, as a table; the stars the steps give; the idle prompt and the
// patient's groan by their periods; the checklist's copy of the marks.

#include "BT1Test.hpp"
#include "support/behind_the_checklist.hpp"

namespace bt1_testing {
namespace {

struct MarkRow {
  const char* mark;
  const char* atStart;
};
const MarkRow kStartMarks[] = {
    {"panel2.injectionChk", "blank"},   {"panel2.thermometerChk", "blank"},
    {"panel1.microscopeChk", "blank"},  {"panel1.syrupChk", "blank"},
    {"panel1.massagehandChk", "blank"}, {"panel1.healdropChk", "uncheck"},
    {"panel2.laserChk", "uncheck"},     {"panel2.tissueChk", "uncheck"},
};

TEST_F(BT1Test, FiveToolsAreReadyAtTheStartAndThreeWaitTheirTurn) {
  showTreatment();
  for (const MarkRow& m : kStartMarks) EXPECT_EQ(label(m.mark), m.atStart) << m.mark;
}

// Each step in the cure's order: the mark it finishes, the mark it makes ready (or none), and
// the stars by then.
struct StepRow {
  const char* tool;
  const char* done;
  const char* readies;
  int stars;
};
const StepRow kSteps[] = {
    {"injection", "panel2.injectionChk", nullptr, 1},
    {"thermometer", "panel2.thermometerChk", nullptr, 2},
    {"microscope", "panel1.microscopeChk", "panel2.laserChk", 3},
    {"laser", "panel2.laserChk", "panel1.healdropChk", 4},
    {"heal drops", "panel1.healdropChk", nullptr, 5},
    {"syrup", "panel1.syrupChk", nullptr, 6},
    {"massage", "panel1.massagehandChk", "panel2.tissueChk", 7},
    {"tissue", "panel2.tissueChk", nullptr, 8},
};

TEST_F(BT1Test, EachStepChecksItsMarkReadiesTheNextAndGivesOneStar) {
  showTreatment();
  const auto steps = cureSteps();
  ASSERT_EQ(steps.size(), std::size(kSteps));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const StepRow& row = kSteps[i];
    SCOPED_TRACE(row.tool);
    ASSERT_EQ(steps[i].tool, row.tool);
    if (row.readies) {
      EXPECT_EQ(label(row.readies), "uncheck");
    }
    steps[i].play();
    EXPECT_EQ(label(row.done), "check");
    if (row.readies) {
      EXPECT_NE(label(row.readies), "uncheck");
    }
    EXPECT_EQ(step()->toolCount, row.stars);
  }
  EXPECT_TRUE(step()->endGame);
}

// The hint as each tool is picked at the start: where the hand points (or frame 1 for none).
struct HintRow {
  const char* icon;
  const char* hand;
  bool massageArrow = false;
};
const HintRow kHints[] = {
    {"panel2.injection", "h_injection"}, {"panel2.thermometer", "h_mouth"},
    {"panel1.syrup", "h_mouth"},         {"panel1.microscope", "h_body"},
    {"panel1.massagehand", "", true},
};

TEST_F(BT1Test, EachToolPickedShowsItsHint) {
  showTreatment();
  for (const HintRow& h : kHints) {
    SCOPED_TRACE(h.icon);
    pressOn(h.icon);
    if (*h.hand) {
      EXPECT_EQ(label("hand"), h.hand);
    } else {
      EXPECT_EQ(frame("hand"), 1);
    }
    EXPECT_EQ(step()->child("masaagearr")->visible, h.massageArrow);
    releaseHere();
    EXPECT_EQ(frame("hand"), 1) << "put back, the hint goes";
    EXPECT_FALSE(step()->child("masaagearr")->visible);
  }
}

TEST_F(BT1Test, TheChecklistShowsTheDoneToolsOnly) {
  showTreatment();
  injection();
  settle();
  tapOn("writingPad");
  waitUntil("checklistPanel", "end", 10);
  EXPECT_EQ(label("checklistPanel.inchkpanel.injectionChk"), "check");
  EXPECT_NE(label("checklistPanel.inchkpanel.thermometerChk"), "check");
  tapOn("checklistPanel.btn_ChkClose");
  EXPECT_EQ(step()->GameState_T, "menu");
}

TEST_F(BT1Test, TheIdlePromptCoaxesEveryHundredAndFiftyFramesInTurn) {
  showTreatment();
  recorder().clear();
  const int counted = step()->waitTime;
  driver.wait(150 - counted);
  EXPECT_EQ(plays("ComeOn_BT1"), 0);
  driver.wait(1);
  EXPECT_EQ(plays("ComeOn_BT1"), 1);
  EXPECT_EQ(plays("Selection_BT1"), 1);
  EXPECT_EQ(frame("writingPad"), 3);
  driver.wait(150);
  EXPECT_EQ(plays("TollyHurryUp_BT1"), 1);
  driver.wait(150);
  EXPECT_EQ(plays("Ohthatpatientlooksunhealthy_BT1"), 1);
  driver.wait(150);
  EXPECT_EQ(plays("ComeOn_BT1"), 1) << "a prompt without a voice";
  driver.wait(150);
  EXPECT_EQ(plays("ComeOn_BT1"), 2);
}

TEST_F(BT1Test, TheBirdGroansEveryNinetyFramesOnlyWhileItRests) {
  showTreatment();
  recorder().clear();
  const int counted = step()->responseTime;
  driver.wait(90 - counted);
  EXPECT_EQ(plays("BirdStomachache_BT1"), 0);
  driver.wait(1);
  EXPECT_EQ(plays("BirdStomachache_BT1"), 1);
  pressOn("panel2.injection");
  moveTo("bird.hit");  // it flinches: no groan meanwhile
  driver.wait(95);
  EXPECT_EQ(plays("BirdStomachache_BT1"), 1);
}

// The thermometer taken beside the open checklist and let go on the beak reads nothing.
TEST_F(BT1Test, TheThermometerLetGoBehindTheChecklistReadsNothing) {
  showTreatment();
  testing_support::letGoBehindTheChecklist(*this, driver, "panel2.thermometer", "hitmouth", 45);
  EXPECT_NE(label("panel2.thermometerChk"), "check");
}

}  // namespace
}  // namespace bt1_testing
