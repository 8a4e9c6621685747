// The back key in every state of the scene, as a table, and what it gives back: a piece held in
// a close-up goes back to its place; the blood line leaves the finger.

#include <functional>

#include "PT1Test.hpp"

namespace pt1_testing {
namespace {

struct BackRowCase {
  const char* state;
  std::function<void(PT1Test&)> reach;
  const char* after;                      // the state the key leaves
  std::function<void(PT1Test&)> check{};  // what else it did
};

void readyForTheHead(PT1Test& t) {
  t.heartMonitor();
  t.shocks();
  t.settle();
}

const BackRowCase kRows[] = {
    {"menu", [](PT1Test&) {}, "exitPopup",
     [](PT1Test& t) { EXPECT_FALSE(t.step()->isWaitP) << "the idle prompt waits"; }},
    {"exitPopup",
     [](PT1Test& t) {
       t.backKey();
       t.waitUntil("exitPopup", "end", 10);
     },
     "menu",
     [](PT1Test& t) {
       EXPECT_EQ(t.frame("exitPopup"), 1);
       EXPECT_FALSE(t.step()->isWaitP) << "closed by the key the prompt stays off";
     }},
    {"writingPad", [](PT1Test& t) { t.tapOn("writingPad"); }, "menu",
     [](PT1Test& t) {
       EXPECT_EQ(t.frame("checklistPanel"), 1);
       EXPECT_TRUE(t.step()->isWaitP);
     }},
    {"heartMachine", [](PT1Test& t) { t.dropOn("panel2.heartmachine", "hitheart"); },
     "heartMachine", [](PT1Test& t) { EXPECT_NE(t.frame("exitPopup"), 2); }},
    {"pause",
     [](PT1Test& t) {
       readyForTheHead(t);
       t.injectionAndBloodTest();
       t.settle();
       t.pressOn("panel1.bloodbag");
     },
     "pause", [](PT1Test& t) { EXPECT_TRUE(t.step()->holding("Dbloodbag")); }},
    {"bandagePanel",
     [](PT1Test& t) {
       readyForTheHead(t);
       t.ice();
       t.settle();
       t.dropOn("panel1.bandage", "parrot.headhit");
       t.waitUntil("bandagePanel", "end", 10);
     },
     "menu", [](PT1Test& t) { EXPECT_EQ(t.label("bandagePanel"), "bandageEnd"); }},
    {"dropPanel",
     [](PT1Test& t) {
       readyForTheHead(t);
       t.tapOn("panel2.eyedrop");
       t.waitUntil("dropPanel", "end", 10);
     },
     "menu",
     [](PT1Test& t) {
       EXPECT_EQ(t.label("dropPanel"), "dropPanelEnd");
       EXPECT_EQ(t.step()->currentFrame(), 1) << "back from the close-up";
     }},
    {"zoomScreen",
     [](PT1Test& t) {
       readyForTheHead(t);
       t.injectionAndBloodTest();
       t.settle();
       t.dropOn("panel1.bloodbag", "parrot.hit");
       t.waitUntil("zoomPanel", "end", 10);
       t.moveTo("zoomPanel.inpanel.arr1");
     },
     "menu",
     [](PT1Test& t) {
       EXPECT_EQ(t.label("zoomPanel"), "zoomEnd");
       EXPECT_FALSE(t.step()->dragObject) << "the blood line leaves the finger";
       EXPECT_EQ(t.step()->lineCounter, 0);
       EXPECT_EQ(t.label("panel1.bloodbagChk"), "blank") << "no star: the bag must come again";
       EXPECT_TRUE(t.clip("panel1.bloodbag")->visible);
     }},
};

class BackKeyTable : public PT1Test, public ::testing::WithParamInterface<BackRowCase> {};

TEST_P(BackKeyTable, TheKeyDoesWhatTheStateSays) {
  const BackRowCase& row = GetParam();
  showTreatment();
  row.reach(*this);
  ASSERT_EQ(step()->GameState_T, row.state);
  driver.back();
  EXPECT_EQ(step()->GameState_T, row.after);
  if (row.check) row.check(*this);
  EXPECT_EQ(shown(), "PT1") << "the key never leaves the treatment";
}

INSTANTIATE_TEST_SUITE_P(EveryState, BackKeyTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.state); });

class HeldPieces : public PT1Test {
 protected:
  void SetUp() override {
    showTreatment();
    readyForTheHead(*this);
  }
};

// The back key closing the drop panel with a dropper or a tube on the finger gives it back, and
// the panel opens again with its work at the start.
TEST_F(HeldPieces, TheBackKeyInTheDropPanelGivesTheHeldPieceBack) {
  tapOn("panel2.eyedrop");
  waitUntil("dropPanel", "end", 10);
  dropOn(inDropPanel("greentube"), inDropPanel("glass"));
  driver.wait(9);
  pressOn(inDropPanel("pinktube"));
  ASSERT_TRUE(step()->holding("Dpinktube"));
  driver.back();
  EXPECT_FALSE(step()->dragObject);
  EXPECT_EQ(clip("Dpinktube")->x, Step_PT1::PARKED_X);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_FALSE(step()->isDropReady);
  tapOn("panel2.eyedrop");
  waitUntil("dropPanel", "end", 10);
  EXPECT_EQ(label(inDropPanel("glass")), "dropgreentube") << "the mixing starts again";
  EXPECT_TRUE(clip(inDropPanel("pinktube"))->visible);
  mixing();
  EXPECT_TRUE(step()->isDropReady);
}

TEST_F(HeldPieces, TheBackKeyInTheBloodTestGivesTheDropperBackAndTheTestNeedsANewInjection) {
  dropOn("panel2.injection", "parrot.hit");
  moveTo("arr.h1");
  moveTo("arr.h2");
  waitUntil("dropPanel", "end", 30);
  pressOn(inDropPanel("blooddrop"));
  ASSERT_TRUE(step()->holding("Dblooddrop"));
  driver.back();
  EXPECT_FALSE(step()->dragObject);
  EXPECT_EQ(label("panel1.slideChk"), "uncheck");
  injectionAndBloodTest();
  EXPECT_EQ(step()->toolCount, 3);
}

// During the injection's stroke ("pause") the back button opens no exit question: the syringe
// would finish behind it and the blood test open over it.
TEST_F(HeldPieces, TheBackButtonWaitsForTheInjectionsStroke) {
  dropOn("panel2.injection", "parrot.hit");
  ASSERT_EQ(step()->GameState_T, "pause");
  tapOn("btn_Back");
  EXPECT_EQ(step()->GameState_T, "pause");
  EXPECT_EQ(frame("exitPopup"), 1);
  moveTo("arr.h1");
  moveTo("arr.h2");
  waitUntil("dropPanel", "end", 30);
  EXPECT_EQ(frame("exitPopup"), 1);
}

// Opened during a reading's ten frames, the exit question keeps the reading waiting: the monitor
// comes back on the finger only once the question is answered, so that No and Yes can answer.
TEST_F(PT1Test, AReadingEndingBehindTheExitQuestionWaitsForIt) {
  showTreatment();
  dropOn("panel2.heartmachine", "hitheart");
  tapOn("btn_Back");
  ASSERT_EQ(step()->GameState_T, "exitPopup");
  driver.wait(Step_PT1::READING_FRAMES + 5);
  EXPECT_FALSE(step()->dragObject);
  EXPECT_TRUE(step()->isRateCheck);
  tapOn("exitPopup.btnNo");
  EXPECT_EQ(step()->GameState_T, "heartMachine") << "No gives back the readings' state";
  driver.wait(2);
  ASSERT_TRUE(step()->holding("Dheartmachine"));
  moveTo("hitheart");
  releaseOn("hitheart");
  EXPECT_EQ(step()->chkrateCount, 2);
  EXPECT_EQ(step()->GameState_T, "heartMachine");
}

}  // namespace
}  // namespace pt1_testing
