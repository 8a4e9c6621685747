// The idle prompt, the writing pad and its checklist, and the patient's reaction.

#include <gtest/gtest.h>

#include "rt/text_field.hpp"
#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {
namespace {

// Starting from promptOn, the prompts fall on frames 151, 301, 451, 601 and 751: the first wait
// needs one frame more than the period, the later ones exactly 150. Frame 601 is the silent turn,
// so the first voice is heard a second time on 751.
TEST_F(TreatmentTest, ThePromptComesEvery150FramesWithTheVoicesInTurnAndEveryFourthSilent) {
  showTreatment();
  auto s = step();
  s->promptOn();
  recorder().clear();
  const std::string voices[] = {"TollyS1_FKT", "TollyS2_FKT", "TollyS3_FKT"};
  // Sums the plays of all three voices, so a total of 0 rules out a prompt with any of them, and a
  // total still at 3 after the fourth period shows that none was repeated.
  auto heard = [&] {
    int n = 0;
    for (const auto& v : voices) n += plays(v);
    return n;
  };
  driver.wait(150);
  EXPECT_EQ(heard(), 0);
  driver.wait(1);
  EXPECT_EQ(plays("TollyS1_FKT"), 1) << "the first prompt comes on the 151st frame";
  EXPECT_EQ(clip("writingPad")->currentFrame(), 3);
  driver.wait(150);
  EXPECT_EQ(plays("TollyS2_FKT"), 1);
  driver.wait(150);
  EXPECT_EQ(plays("TollyS3_FKT"), 1);
  driver.wait(150);
  EXPECT_EQ(heard(), 3) << "the fourth prompt is silent while the list refills";
  driver.wait(150);
  EXPECT_EQ(plays("TollyS1_FKT"), 2);
}

// A star moves the pad off its resting frame, and the padRest setting decides what the next loop
// frame does about it. By default the pad is back on frame 1 one frame later; with OnlyPrompt the
// star's frame 2 stays, because just the prompt's frame 3 is undone.
TEST_F(TreatmentTest, WhileThePromptIsOffThePadRestsAndAStarCutsTheVoice) {
  showTreatment();
  auto s = step();
  s->promptOff();
  s->playStarAnim();
  driver.wait(1);
  EXPECT_EQ(clip("writingPad")->currentFrame(), 1) << "held at rest on every frame";
  s->settings.padRest = PadRest::OnlyPrompt;
  s->playStarAnim();
  driver.wait(1);
  EXPECT_EQ(clip("writingPad")->currentFrame(), 2) << "only the prompt look is taken back";
  s->playEffects("tollys1");
  // Cleared after the voice has started, so the Stop counted below can come from nothing but the
  // star.
  recorder().clear();
  s->playStarAnim();
  EXPECT_EQ(recorder().count(rt::SoundLogEntry::Kind::Stop, "TollyS1_FKT"), 1)
      << "a star cuts a coaxing voice short";
}

TEST_F(TreatmentTest, ThePadOpensTheChecklistWhichCopiesOnlyTheChecksOfTheTrays) {
  showTreatment();
  auto s = step();
  dropOnPatient("panel1.towel");
  // Popup_FKT also plays when the curtain opens, so the log is emptied here to count the
  // checklist's own sound alone.
  recorder().clear();
  driver.tap("step.writingPad");
  EXPECT_EQ(s->GameState_T, "writingPad");
  EXPECT_EQ(plays("Popup_FKT"), 1);
  EXPECT_EQ(s->getChildIndex(clip("checklistPanel").get()), s->numChildren() - 1);
  EXPECT_EQ(clip("checklistPanel.inchkpanel.towelChk")->currentLabel(), "check");
  EXPECT_EQ(clip("checklistPanel.inchkpanel.pillsChk")->currentLabel(), "blank")
      << "blank and uncheck are not copied";
  EXPECT_EQ(clip("panel2.pillsChk")->currentLabel(), "blank");
  // Nothing is picked up, nor rubbed, while the checklist is open.
  pressOn("panel1.cotton");
  EXPECT_FALSE(s->dragObject);
  // The count is read after the press and before the move across the patient, so a rub let through
  // by the open checklist would show as a difference.
  const int before = s->rubCount;
  moveTo("hitbody");
  EXPECT_EQ(s->rubCount, before);
  releaseOn("writingPad");
  // The opening animation has to reach its end before the close button is tapped. On closing, the
  // state is "menu" at once, while the panel itself takes some more frames to return to frame 1.
  driver.until("step.checklistPanel", "label", "end", 10);
  driver.tap("step.checklistPanel.btnChkClose");
  EXPECT_EQ(s->GameState_T, "menu");
  driver.until("step.checklistPanel", "frame", "1", 10);
}

TEST_F(TreatmentTest, EveryChecklistRowSaysWhatItsTrayIconSays) {
  showTreatment();
  auto s = step();
  // Driven by the settings tables, so a tool added to a tray is checked without a change here. It
  // needs a text field named after its mark plus "Text" in the checklist, and a "look" child in
  // its tray icon, both carrying the caption.
  for (const TrayTable& tray : s->settings.trays)
    for (const TrayTool& tool : tray.tools) {
      SCOPED_TRACE(tool.icon);
      auto row = s->childAs<rt::TextField>("checklistPanel.inchkpanel." + tool.mark + "Text");
      ASSERT_TRUE(row);
      EXPECT_EQ(row->text, tool.caption);
      auto look = s->child(tray.name + "." + tool.icon + ".look");
      ASSERT_TRUE(look);
      EXPECT_EQ(look->look.caption, tool.caption) << "the icon says the row's words";
    }
  // The loop compares both places with the table's caption and would accept any wording there;
  // this literal pins the words themselves for one tool.
  EXPECT_EQ(s->childAs<rt::TextField>("checklistPanel.inchkpanel.lensChkText")->text,
            "magnifying lens")
      << "the words a player reads, not the tool's inner name";
}

TEST_F(TreatmentTest, AfterTheLastStarThePadOpensNothing) {
  showTreatment();
  cureAll();
  driver.tap("step.writingPad");
  EXPECT_NE(step()->GameState_T, "writingPad");
  EXPECT_EQ(clip("checklistPanel")->currentFrame(), 1);
}

// The counter is set to 0 so the frames can be counted exactly: the pose turns from sad to tired
// on frame 151 and back to sad 150 frames later, this time with a sneeze.
TEST_F(TreatmentTest, ThePatientReactsByItsPoseEveryReactionPeriod) {
  showTreatment();
  auto s = step();
  s->responseTime = 0;
  ASSERT_EQ(clip("dog")->currentLabel(), "sad");
  driver.wait(150);
  EXPECT_EQ(clip("dog")->currentLabel(), "sad");
  driver.wait(1);
  EXPECT_EQ(clip("dog")->currentLabel(), "tired");
  recorder().clear();
  driver.wait(150);
  EXPECT_EQ(clip("dog")->currentLabel(), "sad");
  EXPECT_EQ(plays("Sneeze_FKT"), 1);
  // No reaction on the close-up frame.
  s->gotoAndStop(2);
  // At 150 the very next frame would bring a reaction, as it did above, so a pose still "sad"
  // shows that scene frame 2 holds it back.
  s->responseTime = 150;
  driver.wait(1);
  EXPECT_EQ(clip("dog")->currentLabel(), "sad");
}

// The prompt is switched off first, so isWaitP turning true can be put down to the rest. Two
// laughs make one rest and reset the count; with endGame set, two more laughs leave rests at 1.
TEST_F(TreatmentTest, ThePatientRestsAfterItsLaughsWithThePromptBackButNotOnceCured) {
  showTreatment();
  auto s = step();
  s->promptOff();
  s->afterLaugh();
  EXPECT_EQ(s->rests, 0) << "one laugh of two";
  EXPECT_FALSE(s->isWaitP);
  s->afterLaugh();
  EXPECT_EQ(s->rests, 1);
  EXPECT_TRUE(s->isWaitP);
  EXPECT_EQ(s->laughCount, 0) << "the next laughs count from nothing";
  s->endGame = true;
  s->afterLaugh();
  s->afterLaugh();
  EXPECT_EQ(s->rests, 1) << "a cured patient keeps laughing";
}

TEST_F(TreatmentTest, LaughsMayLeaveTheIdlePromptAsItIs) {
  showTreatment();
  auto s = step();
  s->settings.laughsRestartPrompt = false;
  s->promptOff();
  s->afterLaugh();
  s->afterLaugh();
  EXPECT_EQ(s->rests, 1) << "the patient rests all the same";
  EXPECT_FALSE(s->isWaitP);
  // The second half starts with the prompt on. waitTime is set after promptOn so that call cannot
  // disturb the 40, and afterLaugh is called directly with no frame driven between, so the loop
  // cannot advance it either.
  s->promptOn();
  s->waitTime = 40;
  s->afterLaugh();
  s->afterLaugh();
  EXPECT_EQ(s->waitTime, 40) << "a prompt that is on counts on where it was";
}

TEST_F(TreatmentTest, ThePatientTakesOnlyPosesItHas) {
  showTreatment();
  auto s = step();
  // "tired" differs from the opening pose "sad", so this first call proves a known pose is taken,
  // and the refusal below is told apart from a call that never works.
  s->patientTo("tired");
  EXPECT_EQ(s->patientPose(), "tired");
  s->patientTo("no such pose");
  EXPECT_EQ(s->patientPose(), "tired") << "an unknown pose leaves it, with no runtime error";
}

}  // namespace
}  // namespace treatment_testing
