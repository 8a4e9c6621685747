// The scene's frame: the marks at the start and what each tool's end leaves on them, the idle
// prompt and its voices, the checklist, the laughs, and the clock report's hearts by where the
// bar stands.

#include "PT2Test.hpp"

namespace pt2_testing {
namespace {

const char* const kMarks[] = {"panel1.salineChk",   "panel1.cherryChk",   "panel1.clipChk",
                              "panel1.bandageChk",  "panel2.iceChk",      "panel2.bugsprayChk",
                              "panel2.ointmentChk", "panel2.injectionChk"};

TEST_F(PT2Test, EveryMarkIsReadyAtTheStartButTheBandagesAndEachToolChecksOnlyItsOwn) {
  showTreatment();
  for (const char* m : kMarks)
    EXPECT_EQ(label(m), std::string(m) == "panel1.bandageChk" ? "uncheck" : "blank") << m;
  int stars = 0;
  for (const auto& step : cureSteps()) {
    SCOPED_TRACE(step.tool);
    step.play();
    ++stars;
    EXPECT_EQ(this->step()->toolCount, stars) << "one star a tool";
    int checked = 0;
    for (const char* m : kMarks) checked += label(m) == "check";
    EXPECT_EQ(checked, stars);
    if (step.tool == "ice") {
      EXPECT_EQ(label("panel1.bandageChk"), "blank");
    }
  }
}

TEST_F(PT2Test, TheIdlePromptComesEveryHundredFramesWithThreeVoicesAndThenASilentOne) {
  showTreatment();
  const char* voices[] = {"ComeOn_PT2", "TollyHurryUp_PT2", "Ohthatpatientlooksunhealthy_PT2"};
  step()->waitTime = 0;
  driver.wait(100);
  EXPECT_EQ(frame("writingPad"), 1) << "not before the 101st frame";
  recorder().clear();
  driver.wait(1);
  EXPECT_EQ(frame("writingPad"), 3);
  EXPECT_EQ(plays("Selection_PT2"), 1);
  EXPECT_EQ(plays(voices[0]), 1);
  for (int prompt = 2; prompt <= 5; ++prompt) {
    SCOPED_TRACE(prompt);
    recorder().clear();
    driver.wait(99);
    EXPECT_EQ(plays(voices[0]) + plays(voices[1]) + plays(voices[2]), 0);
    driver.wait(1);
    const int voice = (prompt - 1) % 4;  // the fourth prompt is silent, then all over again
    for (int v = 0; v < 3; ++v) EXPECT_EQ(plays(voices[v]), v == voice ? 1 : 0) << voices[v];
  }
}

TEST_F(PT2Test, TheChecklistKeepsWhatItCopiedAndTheIdlePromptRunsWhileItIsOpen) {
  showTreatment();
  ice();
  settle();
  tapOn("writingPad");
  waitUntil("checklistPanel", "end", 10);
  EXPECT_EQ(label("checklistPanel.inchkpanel.iceChk"), "check");
  EXPECT_TRUE(step()->isWaitP) << "opening the checklist leaves the prompt running";
  step()->waitTime = 100;
  driver.wait(1);
  EXPECT_EQ(frame("writingPad"), 3);
  tapOn("checklistPanel.btn_ChkClose");
  settle();
  injection();
  settle();
  tapOn("writingPad");
  waitUntil("checklistPanel", "end", 10);
  EXPECT_EQ(label("checklistPanel.inchkpanel.iceChk"), "check");
  EXPECT_EQ(label("checklistPanel.inchkpanel.injectionChk"), "check");
  EXPECT_NE(label("checklistPanel.inchkpanel.clipChk"), "check");
}

TEST_F(PT2Test, TwoLaughsRestTheParrotAndTurnTheIdlePromptOnFromNothing) {
  showTreatment();
  ice();
  ASSERT_EQ(step()->patientPose(), "happy");
  step()->promptOff();
  int laughs = 0;
  for (int i = 0; i < 40 && step()->patientPose() == "happy"; ++i) {
    driver.wait(1);
    if (step()->laughCount == 1) laughs = 1;
  }
  EXPECT_EQ(laughs, 1);
  EXPECT_EQ(step()->patientPose(), "sad");
  EXPECT_EQ(step()->laughCount, 0);
  EXPECT_TRUE(step()->isWaitP);
  EXPECT_LE(step()->waitTime, 2);
}

// Against the clock the hearts are those the bar still holds when the report comes.
struct HeartsCase {
  int barFrame;
  int hearts;
  const char* voice;
};
const HeartsCase kHearts[] = {
    {1, 3, "TollyGreatJobSound_PT2"}, {48, 3, "TollyGreatJobSound_PT2"},
    {50, 2, "GreatEffortSound_PT2"},  {73, 2, "GreatEffortSound_PT2"},
    {75, 1, "Tryagain_PT2"},          {98, 1, "Tryagain_PT2"},
};

class Hearts : public PT2Test, public ::testing::WithParamInterface<HeartsCase> {};

TEST_P(Hearts, TheBarsHeartsAtTheReport) {
  const HeartsCase& c = GetParam();
  showTreatment(true);
  cureAllButTheLast();
  auto bar = clip("gameBar");
  while (bar->currentFrame() < c.barFrame) bar->nextFrame();
  step()->tempTime = 0;  // the last tool takes less than one bar step
  cureTheLast();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, c.hearts);
  EXPECT_EQ(plays(c.voice), 1);
  for (int h = 1; h <= 3; ++h)
    EXPECT_EQ(clip("clockcompletePopup.lHeart" + std::to_string(h))->visible, h <= c.hearts);
  EXPECT_FALSE(step()->isNotComplete);
  tapOn("clockcompletePopup.btnNext");
  EXPECT_TRUE(SWCClass::parrothappy);
}

INSTANTIATE_TEST_SUITE_P(ByBarFrame, Hearts, ::testing::ValuesIn(kHearts), [](const auto& info) {
  return "bar" + std::to_string(info.param.barFrame);
});

// The time runs out with the exit question open: the report takes its place, and nothing can be
// pressed under it.
TEST_F(PT2Test, TimeUpWithTheExitQuestionOpenShowsTheReportInItsPlace) {
  showTreatment(true);
  auto bar = clip("gameBar");
  while (bar->currentFrame() < 99) bar->nextFrame();
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  waitUntil("clockcompletePopup", "end", 60 * 51);
  EXPECT_EQ(frame("exitPopup"), 1);
  EXPECT_TRUE(step()->isNotComplete);
  tapOn("clockcompletePopup.btnNext");
  EXPECT_FALSE(SWCClass::parrothappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

// The time runs out with the drip line on the finger in the open zoom: the report's Next still
// answers, and nothing is hung on the finger after the end.
TEST_F(PT2Test, TimeUpWithTheDripLineOnTheFingerLeavesTheReportsButtonsAnswering) {
  showTreatment(true);
  auto bar = clip("gameBar");
  while (bar->currentFrame() < 99) bar->nextFrame();
  dropOn("panel1.saline", "injectionhit");
  waitUntil("zoomPanel", "end", 10);
  ASSERT_TRUE(step()->holding("Dsaline1"));
  waitUntil("clockcompletePopup", "end", 60 * 51);
  tapOn("clockcompletePopup.btnNext");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::parrothappy);
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
}

}  // namespace
}  // namespace pt2_testing
