// The ends of the treatment: the clock's hearts by the bar's frame, time up in the middle of a
// step, the idle prompt's voices and the praise.

#include "RabbitTest.hpp"

namespace rt1_testing {
namespace {

// The bar moved on to `to` frame by frame, as the clock moves it (each heart's frame lost on
// the way), with its next step a whole bar step away.
void barTo(RabbitTest& t, Step_RT1& s, int to) {
  auto bar = t.clip("gameBar");
  for (int f = bar->currentFrame() + 1; f <= to; ++f) bar->gotoAndStop(f);
  s.tempTime = 0;
}

// Time runs out on the next frame: the bar one step before its end.
void timeUpNextFrame(RabbitTest& t, Step_RT1& s) {
  barTo(t, s, 99);
  s.tempTime = s.settings.barStepFrames - 1;
}

struct HeartsCase {
  int barFrame;
  int hearts;
  const char* voice;
};

class ClockHearts : public RabbitTest, public ::testing::WithParamInterface<HeartsCase> {};

TEST_P(ClockHearts, TheReportPaysTheHeartsLeftOnTheBar) {
  const HeartsCase& c = GetParam();
  showTreatment(true);
  cureAllButTheLast();
  barTo(*this, *step(), c.barFrame);  // its frames 50 and 75 take a heart away
  cureTheLast();
  driver.until("step.clockcompletePopup", "label", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, c.hearts);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(clip("clockcompletePopup.lHeart" + std::to_string(i))->visible, i <= c.hearts);
  EXPECT_GE(plays(c.voice), 1);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 1);
}

INSTANTIATE_TEST_SUITE_P(ByBarFrame, ClockHearts,
                         ::testing::Values(HeartsCase{1, 3, "TollyGreatJobSound_RT1"},
                                           HeartsCase{49, 3, "TollyGreatJobSound_RT1"},
                                           HeartsCase{50, 2, "GreatEffortSound_RT1"},
                                           HeartsCase{74, 2, "GreatEffortSound_RT1"},
                                           HeartsCase{75, 1, "TryOnceMoreSound_RT1"},
                                           HeartsCase{99, 1, "TryOnceMoreSound_RT1"}),
                         [](const auto& info) {
                           return "frame" + std::to_string(info.param.barFrame);
                         });

TEST_F(RabbitTest, TheBarStepsEveryFiftyOneFrames) {
  showTreatment(true);
  const int start = frame("gameBar");
  driver.wait(51 * 3);
  EXPECT_EQ(frame("gameBar"), start + 3);
  EXPECT_EQ(step()->levelTime, 51 * 3 / 25);
}

TEST_F(RabbitTest, TimeUpWhileAPuffPlaysLeavesNoPowderOnTheFingerAndTheReportAnswers) {
  showTreatment(true);
  pressOn("panel1.powder.inpowder");
  moveTo(on("sp1"));
  ASSERT_TRUE(step()->isClickable) << "the puff plays";
  timeUpNextFrame(*this, *step());
  driver.until("step.powder1", "label", "blank", 20);
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(step()->dragObject) << "the puff's end puts no powder back on the finger";
  driver.until("step.clockcompletePopup", "label", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::rabbithappy);
}

TEST_F(RabbitTest, TimeUpWithAThornOnTheTweezersStillLetsTheReportAnswer) {
  showTreatment(true);
  pressOn("panel2.needleremover");
  moveTo("hitn1");
  releaseOn("bodyhit");
  ASSERT_TRUE(step()->holding("Dneedleremover1"));
  timeUpNextFrame(*this, *step());
  driver.until("step.clockcompletePopup", "label", "end", 60);
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", std::to_string(Step_RT1::CURTAIN_OPEN), 20);
  EXPECT_EQ(step()->toolCount, 0) << "Replay answered: a fresh scene";
  EXPECT_FALSE(step()->dragObject);
}

TEST_F(RabbitTest, TheIdlePromptCoaxesWithTwoVoicesAndItsThirdAndRefillsAreSilent) {
  showTreatment();
  step()->waitTime = 1;  // one idle frame counted: each wait below holds one prompt
  // Prompts on the 101st counted frame and every 100 after: voices tollys1, tollys2, then the
  // silent tollys3, the silent refill, tollys1, tollys2, the silent refill, tollys1.
  std::vector<std::string> heard;
  for (int prompt = 1; prompt <= 8; ++prompt) {
    const int comeOn = plays("ComeOn_RT1"), hurry = plays("TollyHurryUp_RT1");
    const int selects = plays("Selection_RT1");
    driver.wait(100);
    if (plays("ComeOn_RT1") > comeOn)
      heard.push_back("tollys1");
    else if (plays("TollyHurryUp_RT1") > hurry)
      heard.push_back("tollys2");
    else
      heard.push_back("-");
    if (prompt == 1) {
      EXPECT_EQ(plays("Selection_RT1"), selects + 1) << "the pad blinks";
    }
  }
  const std::vector<std::string> expected = {"tollys1", "tollys2", "-", "-",
                                             "tollys1", "tollys2", "-", "tollys1"};
  EXPECT_EQ(heard, expected);
}

TEST_F(RabbitTest, PraiseCyclesThroughItsThreeVoicesAndASilentRefill) {
  showTreatment();
  const char* voices[] = {"FantasticWorkSound_RT1", "Goinggreat_RT1", "TollyIntelligentSound_RT1"};
  towel();
  powder();
  cotton();
  EXPECT_EQ(plays(voices[0]), 1);
  EXPECT_EQ(plays(voices[1]), 1);
  EXPECT_EQ(plays(voices[2]), 1);
  thorns();  // the fourth star refills the list and praises with nothing
  EXPECT_EQ(plays(voices[0]), 1);
  bandages();
  EXPECT_EQ(plays(voices[0]), 2);
  // The close-up's closing refills the list just before the nails' and the injection's stars.
  nails();
  injection();
  EXPECT_EQ(plays(voices[0]), 4);
  EXPECT_EQ(plays(voices[1]), 1);
}

}  // namespace
}  // namespace rt1_testing
