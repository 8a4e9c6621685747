// The back key in every state of the scene, as a table, with the shell's back permission that
// each state leaves; and the key in the end delay and on the report.

#include <functional>

#include "PT2Test.hpp"

namespace pt2_testing {
namespace {

struct BackRowCase {
  const char* state;
  std::function<void(PT2Test&)> reach;
  // What the loop writes on the shell's back permission in this state: "true", "false", or
  // "kept" (left as it was).
  const char* shellBack;
  const char* after;                      // the state the key leaves
  std::function<void(PT2Test&)> check{};  // what else it did
};

const BackRowCase kRows[] = {
    {"menu", [](PT2Test&) {}, "true", "exitPopup",
     [](PT2Test& t) { EXPECT_FALSE(t.step()->isWaitP) << "the idle prompt waits"; }},
    {"exitPopup",
     [](PT2Test& t) {
       t.backKey();
       t.waitUntil("exitPopup", "end", 10);
     },
     "false", "menu",
     [](PT2Test& t) {
       EXPECT_EQ(t.frame("exitPopup"), 1);
       EXPECT_FALSE(t.step()->isWaitP) << "closed by the key the prompt stays off";
     }},
    {"writingPad", [](PT2Test& t) { t.tapOn("writingPad"); }, "false", "menu",
     [](PT2Test& t) { EXPECT_EQ(t.frame("checklistPanel"), 1); }},
    {"pause", [](PT2Test& t) { t.pressOn("panel1.saline"); }, "kept", "pause",
     [](PT2Test& t) {
       EXPECT_TRUE(t.step()->holding("Dsaline"));
       EXPECT_EQ(t.frame("exitPopup"), 1);
     }},
    {"zoomScreen",
     [](PT2Test& t) {
       t.dropOn("panel1.saline", "injectionhit");
       t.waitUntil("zoomPanel", "end", 10);
       t.moveTo("zoomPanel.inpanel.arr1");
     },
     "false", "menu",
     [](PT2Test& t) {
       EXPECT_EQ(t.label("zoomPanel"), "zoomEnd");
       EXPECT_FALSE(t.step()->dragObject) << "the drip line leaves the finger";
       EXPECT_EQ(t.step()->lineCounter, 0);
       EXPECT_EQ(t.step()->currentFrame(), 1);
     }},
    {"wingPanel",
     [](PT2Test& t) {
       t.dropOn("panel1.clip", "hitwing");
       t.waitUntil("wingPanel", "end", 10);
     },
     "false", "menu",
     [](PT2Test& t) {
       EXPECT_EQ(t.label("wingPanel"), "wingEnd");
       EXPECT_EQ(t.step()->currentFrame(), 1);
       EXPECT_FALSE(t.step()->busy);
     }},
    {"bandagePanel",
     [](PT2Test& t) {
       t.ice();
       t.settle();
       t.dropOn("panel1.bandage", PT2Test::wound(1));
       t.waitUntil("bandagePanel", "end", 10);
     },
     "kept", "menu",
     [](PT2Test& t) {
       EXPECT_EQ(t.label("bandagePanel"), "bandageEnd");
       EXPECT_EQ(t.step()->Cbandage[1], "default") << "the bandage keeps its plain look";
     }},
    {"foodPanel",
     [](PT2Test& t) {
       t.tapOn("panel1.food");
       t.waitUntil("foodPanel", "end", 10);
     },
     "kept", "menu", [](PT2Test& t) { EXPECT_EQ(t.frame("foodPanel"), 1); }},
};

class BackKeyTable : public PT2Test, public ::testing::WithParamInterface<BackRowCase> {};

TEST_P(BackKeyTable, TheKeyDoesWhatTheStateSays) {
  const BackRowCase& row = GetParam();
  showTreatment();
  row.reach(*this);
  ASSERT_EQ(step()->GameState_T, row.state);
  for (const bool before : {true, false}) {
    SWCClass::canBackApp = before;
    driver.wait(1);
    const std::string kept = before ? "true" : "false";
    EXPECT_EQ(std::string(SWCClass::canBackApp ? "true" : "false"),
              std::string(row.shellBack) == "kept" ? kept : std::string(row.shellBack))
        << "the shell's back permission";
  }
  backKey();
  EXPECT_EQ(step()->GameState_T, row.after);
  if (row.check) row.check(*this);
  EXPECT_EQ(shown(), "PT2") << "the key never leaves the treatment";
}

INSTANTIATE_TEST_SUITE_P(EveryState, BackKeyTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.state); });

TEST_F(PT2Test, TheBackKeyDoesNothingInTheEndDelayNorOnTheReport) {
  showTreatment();
  cureAll();
  ASSERT_TRUE(step()->endGame);
  ASSERT_FALSE(step()->levelUp());
  backKey();
  EXPECT_EQ(frame("exitPopup"), 1);
  waitUntil("completePopup", "end", 60);
  backKey();
  EXPECT_EQ(frame("exitPopup"), 1);
  EXPECT_EQ(shown(), "PT2");
}

// While a tool is on the finger no press does anything, the back button included.
TEST_F(PT2Test, NoButtonAnswersWhileAToolIsHeld) {
  showTreatment();
  pressOn("panel2.ice");
  tapOn("btn_Back");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("exitPopup"), 1);
  EXPECT_FALSE(step()->dragObject) << "the tap's release put the ice back";
}

}  // namespace
}  // namespace pt2_testing
