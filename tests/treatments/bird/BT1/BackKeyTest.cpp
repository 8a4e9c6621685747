// The back key in every state of the scene, as a table, and after the last star.

#include <functional>

#include "BT1Test.hpp"

namespace bt1_testing {
namespace {

// One row of the table: from a fresh treatment reach brings the scene to state, the key is pressed
// once, and after is compared before check runs.
struct BackRowCase {
  const char* state;
  std::function<void(BT1Test&)> reach;
  const char* after;                      // the state the key leaves
  std::function<void(BT1Test&)> check{};  // what else it did
};

const BackRowCase kRows[] = {
    {"menu", [](BT1Test&) {}, "exitPopup",
     [](BT1Test& t) {
       EXPECT_FALSE(t.step()->isWaitP) << "the idle prompt waits";
       t.waitUntil("exitPopup", "end", 10);
       EXPECT_EQ(t.plays("Doctorthispatientwilllivehospital_BT1"), 1);
     }},
    {"exitPopup",
     [](BT1Test& t) {
       t.backKey();
       t.waitUntil("exitPopup", "end", 10);
     },
     "menu",
     [](BT1Test& t) {
       EXPECT_EQ(t.frame("exitPopup"), 1);
       // Closing the writing pad, in the next row, leaves the prompt on instead.
       EXPECT_FALSE(t.step()->isWaitP) << "closed by the key the prompt stays off";
     }},
    {"writingPad",
     [](BT1Test& t) {
       // The ticks let the idle count rise first, so that waitTime above 0 can show it was kept
       // and not reset.
       t.wait(40);
       t.tapOn("writingPad");
     },
     "menu",
     [](BT1Test& t) {
       EXPECT_EQ(t.frame("checklistPanel"), 1);
       EXPECT_TRUE(t.step()->isWaitP);
       EXPECT_GT(t.step()->waitTime, 0) << "the prompt's count kept";
     }},
    {"zoomScreen",
     [](BT1Test& t) {
       t.dropOn("panel1.microscope", "bird.hit");
       t.waitUntil("zoomPanel", "end", 10);
     },
     "menu",
     [](BT1Test& t) {
       // The state is menu at once, but the close-up is looked at a tick later.
       t.wait(1);
       EXPECT_EQ(t.label("zoomPanel"), "zoomEnd");
       EXPECT_EQ(t.step()->currentFrame(), 1) << "back from the close-up";
       EXPECT_EQ(t.step()->toolCount, 1) << "the look counts";
     }},
};

class BackKeyTable : public BT1Test, public ::testing::WithParamInterface<BackRowCase> {};

TEST_P(BackKeyTable, TheKeyDoesWhatTheStateSays) {
  const BackRowCase& row = GetParam();
  showTreatment();
  row.reach(*this);
  // Stops here if reach missed its state, since the key's result would then say nothing about this
  // row.
  ASSERT_EQ(step()->GameState_T, row.state);
  backKey();
  EXPECT_EQ(step()->GameState_T, row.after);
  if (row.check) row.check(*this);
  EXPECT_EQ(shown(), "BT1") << "the key never leaves the treatment";
}

// The state becomes part of the test's name, so it must differ from row to row and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(EveryState, BackKeyTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.state); });

TEST_F(BT1Test, AfterTheLastStarTheBackKeyDoesNothing) {
  showTreatment();
  cureAll();
  ASSERT_TRUE(step()->endGame);
  backKey();
  // The state is menu, where the key opens this popup during play; here endGame makes the
  // difference.
  EXPECT_EQ(frame("exitPopup"), 1);
  EXPECT_EQ(step()->GameState_T, "menu");
  tapOn("btn_Back");
  EXPECT_EQ(frame("exitPopup"), 1);
}

TEST_F(BT1Test, TheBackKeyWithAToolHeldOpensTheExitPopupAndPutsTheToolBack) {
  showTreatment();
  pressOn("panel1.syrup");
  tapOn("btn_Back");
  EXPECT_EQ(frame("exitPopup"), 1) << "the back button is under the held tool";
  // The key does not go through the pointer, so the held tool can't block it as it blocks the
  // button.
  backKey();
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  EXPECT_FALSE(step()->dragObject);
  EXPECT_TRUE(clip("panel1.syrup")->visible);
}

}  // namespace
}  // namespace bt1_testing
