// The back key in every state of the scene, as a table, and the back button only in "menu".

#include <functional>

#include "DT2Test.hpp"

namespace dt2_testing {
namespace {

// One press of the key per row: reach brings a freshly shown treatment to state, and after is the
// state expected once the key has been handled.
struct BackRowCase {
  const char* state;
  std::function<void(DT2Test&)> reach;
  const char* after;                      // the state the key leaves
  std::function<void(DT2Test&)> check{};  // what else it did
};

// Germs, magnifier and wax come first, in that order, for the three rows that open the ear drops,
// the maze and the bacteria game.
void readyForTheTools(DT2Test& t) {
  t.tweezers();
  t.magnifier();
  t.wax();
  t.driver.wait(30);
}

const BackRowCase kRows[] = {
    {"menu", [](DT2Test&) {}, "exitPopup",
     [](DT2Test& t) {
       EXPECT_TRUE(t.step()->isWaitP) << "the idle prompt counts on, from 0";
       EXPECT_LE(t.step()->waitTime, 1) << "the key's own tick counts one";
       EXPECT_EQ(t.plays("ClickSound_DT2"), 0);
     }},
    {"exitPopup",
     [](DT2Test& t) {
       // Opened with the button on the screen, not with the key: the prompt is then off, while the
       // key in the "menu" row leaves it on.
       t.tapOn("btn_Back");
       t.waitUntil("exitPopup", "end", 10);
     },
     "menu",
     [](DT2Test& t) {
       EXPECT_EQ(t.frame("exitPopup"), 1);
       EXPECT_FALSE(t.step()->isWaitP) << "opened by the button, the prompt stays off";
     }},
    {"writingPad", [](DT2Test& t) { t.tapOn("writingPad"); }, "menu",
     [](DT2Test& t) {
       EXPECT_EQ(t.frame("checklistPanel"), 1);
       EXPECT_TRUE(t.step()->isWaitP);
     }},
    {"pause",
     [](DT2Test& t) {
       // A germ picked up puts the scene in "pause". This is the only row whose state survives the
       // key.
       t.pressOn("panel2.needleremover");
       t.moveTo("hitgerm1");
     },
     "pause",
     [](DT2Test& t) {
       EXPECT_TRUE(t.step()->holding("Dneedleremover1")) << "the germ rides on";
       EXPECT_EQ(t.frame("exitPopup"), 1);
     }},
    {"dropPanel",
     [](DT2Test& t) {
       readyForTheTools(t);
       t.tapOn("panel2.eardrop");
       t.waitUntil("dropPanel", "end", 10);
     },
     "menu",
     [](DT2Test& t) {
       EXPECT_EQ(t.label("dropPanel"), "dropPanelEnd");
       // The scene stands at frame 2 while the drops panel is open, and a bottle at frame 1 is
       // still unfilled.
       EXPECT_EQ(t.step()->currentFrame(), 1);
       EXPECT_EQ(t.frame("panel2.eardrop"), 1);
     }},
    {"miniGame",
     [](DT2Test& t) {
       readyForTheTools(t);
       t.openMaze();
     },
     "menu",
     [](DT2Test& t) {
       EXPECT_EQ(t.label("miniGame"), "miniGameEnd");
       EXPECT_FALSE(t.clip("earbud1")->visible);
       EXPECT_FALSE(t.clip("mazeborder")->visible);
       EXPECT_EQ(t.label("blackpatch"), "blank");
       EXPECT_TRUE(t.clip("panel1.earbud")->visible);
     }},
    {"miniGame",
     [](DT2Test& t) {
       readyForTheTools(t);
       t.openBacteria();
     },
     "menu",
     [](DT2Test& t) {
       EXPECT_EQ(t.step()->dragObject, nullptr) << "the syringe is put away";
       EXPECT_EQ(t.label("bact5"), "blank");
       EXPECT_FALSE(t.clip("injection1")->visible);
       EXPECT_TRUE(t.clip("panel2.injection")->visible);
     }},
    {"foodPanel",
     [](DT2Test& t) {
       // The toy's slot comes only after the eight tools are done, so this row plays nearly the
       // whole treatment first.
       t.cureAllButTheLast();
       t.driver.until("step.tray.intray", "frame", "2", 80);
       t.tapOn("tray.intray.headphone");
       t.waitUntil("foodPanel", "end", 10);
     },
     "menu", [](DT2Test& t) { EXPECT_EQ(t.frame("foodPanel"), 1); }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's namespace;
// without it a failure would print the row's raw bytes.
void PrintTo(const BackRowCase& row, std::ostream* os) { *os << row.state; }

class DT2BackKey : public DT2Test, public ::testing::WithParamInterface<BackRowCase> {};

TEST_P(DT2BackKey, ActsByTheState) {
  const BackRowCase& row = GetParam();
  showTreatment();
  row.reach(*this);
  ASSERT_EQ(step()->GameState_T, row.state);
  // Drops the sounds made on the way, so that the "menu" row's zero clicks speaks for the key
  // alone.
  recorder().clear();
  driver.back();
  EXPECT_EQ(step()->GameState_T, row.after);
  EXPECT_TRUE(shell->parent()) << "the key never leaves the game";
  if (row.check) row.check(*this);
}

// Test names must be unique and "miniGame" occurs twice; the index tells the two apart as
// miniGame5 and miniGame6.
INSTANTIATE_TEST_SUITE_P(EveryState, DT2BackKey, ::testing::ValuesIn(kRows), [](const auto& info) {
  return std::string(info.param.state) + std::to_string(info.index);
});

// With the checklist open the back button leaves the state alone.
TEST_F(DT2Test, TheBackButtonActsOnlyWithNothingOpen) {
  showTreatment();
  tapOn("writingPad");
  ASSERT_EQ(step()->GameState_T, "writingPad");
  tapOn("btn_Back");
  EXPECT_EQ(step()->GameState_T, "writingPad");
  EXPECT_EQ(frame("exitPopup"), 1);
}

TEST_F(DT2Test, DuringTheEndDelayTheBackKeyOnlyKeepsTheGame) {
  showTreatment();
  cureAll();
  ASSERT_TRUE(step()->endGame);
  driver.back();
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("exitPopup"), 1);
  // The end delay is over and the report stands open; the second press must not open the exit
  // question over it.
  waitUntil("completePopup", "end", 140);
  driver.back();
  EXPECT_EQ(frame("exitPopup"), 1);
  EXPECT_TRUE(shell->parent());
}

}  // namespace
}  // namespace dt2_testing
