// The chain of marks, the praise voices of the stars, and the idle prompt's voices.

#include <vector>

#include "TeethTest.hpp"

namespace rt2_testing {
namespace {

// Each tool done, the marks it leaves available ("blank") and finished ("check").
TEST_F(TeethTest, EachToolOpensTheNextInItsChain) {
  struct Row {
    const char* tool;
    std::vector<const char*> blank;
    std::vector<const char*> check;
    std::vector<const char*> stillLocked;
  };
  const std::vector<Row> rows = {
      {"start", {"panel1.injectionChk"}, {}, {"panel1.magnifierChk", "panel2.brushChk"}},
      {"injection",
       {"panel1.magnifierChk", "panel1.needleremoverChk"},
       {"panel1.injectionChk"},
       {"panel2.cavityremoverChk"}},
      {"magnifier", {"panel2.cavityremoverChk"}, {"panel1.magnifierChk"}, {"panel2.brushChk"}},
      {"carrot picker", {}, {"panel1.needleremoverChk"}, {"panel2.brushChk"}},
      {"hole cleaner", {"panel2.brushChk"}, {"panel2.cavityremoverChk"}, {"panel2.showerChk"}},
      {"brush", {"panel2.showerChk"}, {"panel2.brushChk"}, {"panel2.waterremoverChk"}},
      {"shower", {"panel2.waterremoverChk"}, {"panel2.showerChk"}, {"panel1.polisherChk"}},
      {"water sucker", {"panel1.polisherChk"}, {"panel2.waterremoverChk"}, {}},
      {"polisher", {}, {"panel1.polisherChk"}, {}},
  };
  showTreatment();
  auto steps = cureSteps();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].tool);
    if (i > 0) {
      ASSERT_EQ(steps[i - 1].tool, rows[i].tool);
      steps[i - 1].play();
      ASSERT_FALSE(HasFatalFailure());
      EXPECT_EQ(step()->toolCount, int(i));
    }
    for (const char* m : rows[i].blank) EXPECT_EQ(label(m), "blank") << m;
    for (const char* m : rows[i].check) EXPECT_EQ(label(m), "check") << m;
    for (const char* m : rows[i].stillLocked) EXPECT_EQ(label(m), "uncheck") << m;
  }
}

TEST_F(TeethTest, TheCarrotsAfterTheHolesStillOpenTheBrushAtTheFourthStar) {
  showTreatment();
  ASSERT_NO_FATAL_FAILURE(injection());
  ASSERT_NO_FATAL_FAILURE(magnifier());
  ASSERT_NO_FATAL_FAILURE(cavities());
  EXPECT_EQ(label("panel2.brushChk"), "uncheck");
  ASSERT_NO_FATAL_FAILURE(carrots());
  EXPECT_EQ(label("panel2.brushChk"), "blank");
}

// The stars given after a return from a close-up say the first praise (the list is refilled on
// the way back); the last three in a row say the second, the third, then nothing.
TEST_F(TeethTest, ThePraiseVoicesOfTheLastFourStars) {
  showTreatment();
  ASSERT_NO_FATAL_FAILURE(firstFour());
  ASSERT_NO_FATAL_FAILURE(mixPaste());
  const auto praises = [this] {
    return playedAmong({"AmazingSound_RT2", "FabulousSound_RT2", "Great_RT2"});
  };
  const std::size_t before = praises().size();
  ASSERT_NO_FATAL_FAILURE(brushing());
  ASSERT_NO_FATAL_FAILURE(showerStep());
  ASSERT_NO_FATAL_FAILURE(water());
  ASSERT_NO_FATAL_FAILURE(polisher());
  const auto all = praises();
  const std::vector<std::string> last(all.begin() + long(before), all.end());
  EXPECT_EQ(last, (std::vector<std::string>{"AmazingSound_RT2", "FabulousSound_RT2", "Great_RT2"}))
      << "brushing, shower, water sucker; the polisher's star says nothing";
}

TEST_F(TeethTest, TheIdlePromptCoaxesWithTwoVoicesThenIsSilentOnce) {
  showTreatment();
  step()->waitTime = 0;
  int indicatorPasses = 0;
  for (int i = 0; i < 3 * 150 + 5; ++i) {
    driver.wait();
    if (auto light = clip("writingPad.indicatoifgfffdf_92"); light && light->currentFrame() == 30)
      ++indicatorPasses;
  }
  std::vector<std::string> voices;
  int selects = 0;
  for (const std::string& n : recorder().playedNames()) {
    if (n == "ComeOn_RT2" || n == "TollyHurryUp_RT2") voices.push_back(n);
    if (n == "Selection_RT2") ++selects;
  }
  EXPECT_EQ(voices, (std::vector<std::string>{"ComeOn_RT2", "TollyHurryUp_RT2"}))
      << "the third prompt is silent and refills the list";
  EXPECT_GE(indicatorPasses, 2);
  EXPECT_EQ(selects, 1 + indicatorPasses)
      << "the pad turns to its prompt once, with one select; every later one is its indicator's";
  EXPECT_EQ(frame("writingPad"), 3);
}

// The time runs out while the pad blinks its prompt: the loop stops with the report, so the pad
// comes to rest at once instead of freezing in its blinking look.
TEST_F(TeethTest, TimeUpBringsTheBlinkingPadToRest) {
  showTreatment(true);
  driver.wait(160);
  ASSERT_EQ(frame("writingPad"), 3) << "the first prompt blinks";
  auto bar = clip("gameBar");
  while (bar->currentFrame() < 99) bar->nextFrame();
  step()->tempTime = step()->settings.barStepFrames - 2;
  driver.wait(2);
  ASSERT_TRUE(RT2::statics.levelup);
  driver.wait(20);
  EXPECT_EQ(frame("writingPad"), 1);
  EXPECT_FALSE(step()->child("btn_Back")->visible);
}

}  // namespace
}  // namespace rt2_testing
