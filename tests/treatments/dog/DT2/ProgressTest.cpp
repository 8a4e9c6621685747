// The checklist's three stages, the stars and the dog's turn-back that gives the magnifier its
// star, the slot the laughs bring in, and the idle prompt around the eighth star.

#include <functional>
#include <map>

#include "DT2Test.hpp"

namespace dt2_testing {
namespace {

using Marks = std::map<std::string, std::string>;

// After each step, the marks of both trays (the mark's name without "Chk").
TEST_F(DT2Test, TheMarksOpenInThreeStages) {
  struct Stage {
    const char* after;
    std::function<void(DT2Test&)> play;
    Marks marks;
  };
  const Stage stages[] = {
      {"the start",
       [](DT2Test&) {},
       {{"needleremover", "blank"},
        {"magnifier", "uncheck"},
        {"waxremover", "uncheck"},
        {"earbud", "uncheck"},
        {"ointment", "uncheck"},
        {"waterremover", "uncheck"},
        {"injection", "uncheck"},
        {"eardrop", "uncheck"}}},
      {"four germs",
       [](DT2Test& t) { t.tweezers(Step_DT2::GERMS - 1); },
       {{"needleremover", "blank"}, {"magnifier", "uncheck"}}},
      {"the fifth germ",
       [](DT2Test& t) {
         t.pressOn("panel2.needleremover");
         t.moveTo("hitgerm5");
         t.carryGermToTray();
       },
       {{"needleremover", "check"}, {"magnifier", "blank"}, {"waxremover", "uncheck"}}},
      {"the magnifier",
       [](DT2Test& t) { t.magnifier(); },
       {{"magnifier", "check"}, {"waxremover", "blank"}, {"earbud", "uncheck"}}},
      {"the wax",
       [](DT2Test& t) { t.wax(); },
       {{"waxremover", "check"},
        {"earbud", "blank"},
        {"ointment", "blank"},
        {"waterremover", "blank"},
        {"injection", "blank"},
        {"eardrop", "blank"}}},
      {"the ointment",
       [](DT2Test& t) { t.ointment(); },
       {{"ointment", "check"}, {"magnifier", "check"}, {"earbud", "blank"}}},
  };
  showTreatment();
  for (const Stage& s : stages) {
    SCOPED_TRACE(s.after);
    s.play(*this);
    for (const auto& [tool, mark] : s.marks) EXPECT_EQ(step()->markLabel(tool), mark) << tool;
  }
}

// A tool not yet in its turn is not picked up, whatever lies over its icon.
TEST_F(DT2Test, AToolBeforeItsTurnIsNotPickedUpNorOpened) {
  showTreatment();
  for (const char* tool : {"panel1.magnifier", "panel2.waxremover", "panel1.ointment"}) {
    pressOn(tool);
    EXPECT_EQ(step()->dragObject, nullptr) << tool;
    letGo();
  }
  tapOn("panel1.earbud");
  tapOn("panel2.eardrop");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("miniGame"), 1);
  EXPECT_EQ(frame("dropPanel"), 1);
}

// The stars in the order the player earns them; the seventh turns the dog back at once when it
// comes from a step on the dog, and the turn-back brings the magnifier's star, the eighth.
TEST_F(DT2Test, TheSeventhStarTurnsTheDogBackAndTheMagnifiersStarComesEighth) {
  showTreatment();
  auto steps = cureSteps();
  steps.resize(steps.size() - 2);  // up to the bacteria: six stars
  for (auto& s : steps) s.play();
  ASSERT_EQ(step()->toolCount, 6);
  EXPECT_EQ(label("panel1.magnifierChk"), "check") << "checked, but with no star yet";
  EXPECT_FALSE(step()->dogPosChange);
  tapOn("panel2.eardrop");
  waitUntil("dropPanel", "end", 10);
  mix();
  dropOn("panel2.eardrop", "hitear");
  for (int d = 0; d < Step_DT2::DROPS; ++d) {
    moveOver("eardrop1", d);
    for (int t = 0; t < 10 && step()->earDrops.dropped > 0; ++t) driver.wait(1);
  }
  ASSERT_TRUE(step()->isEarDropActDone);
  EXPECT_EQ(step()->toolCount, 7);
  EXPECT_EQ(label("dog"), "returnback") << "the seventh star from the drops turns it at once";
  EXPECT_TRUE(step()->dogPosChange);
  EXPECT_FALSE(step()->isWait) << "the idle reaction stops";
  EXPECT_TRUE(step()->child("btn_Back")->visible);
  driver.wait(4);
  EXPECT_EQ(step()->toolCount, 8) << "the turn-back gives the magnifier its star";
  EXPECT_EQ(label("dog"), "laugh");
  EXPECT_FALSE(step()->child("btn_Back")->visible);
  EXPECT_FALSE(step()->isWaitP) << "the idle prompt ends at the eighth star";
  EXPECT_FALSE(step()->endGame);
  EXPECT_EQ(frame("tray"), Mc_Tray_128::GONE) << "the slot waits for the dog's two laughs";
  driver.until("step.tray.intray", "frame", "2", 30);
  EXPECT_EQ(label("tray"), "end");
  EXPECT_EQ(label("tray.intray.headphone"), "");
  EXPECT_EQ(label("dog"), "normalback");
}

// From a mini-game the seventh star shows the dog happy first: it turns back after two ends of
// its happy pose.
TEST_F(DT2Test, AfterAMiniGameTheSeventhStarWaitsForTwoHappyEnds) {
  showTreatment();
  for (auto& s : cureSteps())
    if (s.tool != "bacteria" && s.tool != "music toy") s.play();
  ASSERT_EQ(step()->toolCount, 6);
  driver.wait(40);  // the drops' happy pose has ended
  bacteria();
  ASSERT_EQ(step()->toolCount, 7);
  EXPECT_EQ(label("dog"), "happy");
  driver.until("step.dog", "label", "returnback", 30);
  driver.wait(4);
  EXPECT_EQ(step()->toolCount, 8);
}

// Rubbing stops counting once the dog turns: the tools on the dog refuse everything.
TEST_F(DT2Test, AfterTheSeventhStarTheRubsAndPicksDoNothing) {
  showTreatment();
  Step_DT2& s = *step();
  s.dogPosChange = true;
  pressOn("panel2.needleremover");
  moveTo("hitgerm1");
  EXPECT_FALSE(s.isgerm[1]);
  EXPECT_TRUE(s.holding("Dneedleremover"));
  letGo();
}

// The idle prompt after the eighth star: off, and back with the checklist or the back key.
TEST_F(DT2Test, AfterTheEighthStarThePadAndTheBackKeyStillWork) {
  showTreatment();
  cureAllButTheLast();
  ASSERT_EQ(step()->toolCount, 8);
  ASSERT_FALSE(step()->isWaitP);
  tapOn("writingPad");
  EXPECT_EQ(step()->GameState_T, "writingPad");
  waitUntil("checklistPanel", "end", 10);
  tapOn("checklistPanel.btn_ChkClose");
  EXPECT_TRUE(step()->isWaitP) << "closing the checklist re-arms the prompt";
  EXPECT_EQ(label("checklistPanel.inchkpanel.magnifierChk"), "check");
  driver.wait(10);
  driver.back();
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  EXPECT_TRUE(step()->isWaitP);
  EXPECT_LE(step()->waitTime, 1) << "from 0, and the key's own tick";
}

// The idle prompt from the scene's first tick: every 100 ticks the pad's notice and the next
// coaxing voice, the third prompt of each round silent while the list fills again.
TEST_F(DT2Test, TheIdlePromptCoaxesEveryHundredTicksAndRestsEveryThirdTime) {
  struct Prompt {
    int tick;
    int comeOn;
    int emergency;
  };
  const Prompt prompts[] = {{100, 0, 0}, {101, 1, 0}, {201, 1, 1}, {301, 1, 1}, {401, 2, 1}};
  openModule();
  int at = 0;
  for (const Prompt& p : prompts) {
    SCOPED_TRACE(p.tick);
    driver.wait(p.tick - at);
    at = p.tick;
    EXPECT_EQ(plays("ComeOn_DT2"), p.comeOn);
    EXPECT_EQ(plays("HelpItsanemergency_DT2"), p.emergency);
  }
  EXPECT_EQ(frame("writingPad"), 3) << "the pad shows its notice";
  EXPECT_GE(plays("Selection_DT2"), 1);
}

}  // namespace
}  // namespace dt2_testing
