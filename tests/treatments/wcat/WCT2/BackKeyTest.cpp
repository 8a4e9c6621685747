// The back key in every state of the scene, and the shell's back permission each state leaves.

#include <optional>

#include "PawsTest.hpp"

namespace wct2_testing {
namespace {

// Each row drives one fresh scene: open brings it into a state, the test tries the shell's
// permission there, presses the back key, and check reads what the key left behind. The lambdas
// get the running test as their argument, since the table is built outside any fixture. Two plain
// tests at the end cover a held tool and the finished scene, which the table does not.
struct BackRowCase {
  // Serves both as the expected GameState_T and as the suffix of the test's name, so it must be
  // unique among the rows and hold only letters, digits or underscores.
  const char* state;
  std::function<void(PawsTest&)> open;
  std::function<void(PawsTest&)> check;  // after the key
  // The shell's canBackApp while the state is open; none: left as it was.
  std::optional<bool> permission;
};

class BackKeyTest : public PawsTest, public ::testing::WithParamInterface<BackRowCase> {};

TEST_P(BackKeyTest, TheKeyDoesWhatItsStateSays) {
  const BackRowCase& c = GetParam();
  showTreatment();
  c.open(*this);
  // Stops the row here if the state was not reached, since the permission and the key would then
  // be tested in the wrong state.
  ASSERT_EQ(step()->GameState_T, c.state);
  // Both starting values are needed to tell a write from no write. With permission false, true
  // must turn to false; with none, true must stay true and false stay false.
  for (const bool before : {true, false}) {
    SWCClass::canBackApp = before;
    driver.wait(1);
    EXPECT_EQ(SWCClass::canBackApp, c.permission.value_or(before)) << "was " << before;
  }
  driver.back();
  c.check(*this);
}

const BackRowCase kRows[] = {
    {"menu", [](PawsTest&) {},
     [](PawsTest& t) {
       EXPECT_EQ(t.step()->GameState_T, "exitPopup");
       EXPECT_FALSE(t.step()->isWaitP);
       EXPECT_EQ(t.plays("ClickSound_WCT2"), 0) << "the key opens it without a click";
     },
     true},
    {"exitPopup",
     [](PawsTest& t) {
       t.tapOn("btn_Back");
       t.waitUntil("exitPopup", "end", 10);
       t.step()->waitTime = 42;
     },
     [](PawsTest& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.frame("exitPopup"), 1);
       EXPECT_FALSE(t.step()->isWaitP) << "the idle prompt stays off";
     },
     false},
    {"writingPad", [](PawsTest& t) { t.tapOn("writingPad"); },
     [](PawsTest& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.frame("checklistPanel"), 1);
       EXPECT_TRUE(t.step()->isWaitP);
     },
     false},
    {"zoomScreen", [](PawsTest& t) { t.openNails(); },
     [](PawsTest& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       // Unlike the popups, which rest on frame 1, this panel rests closed at its label zoomEnd,
       // and the scene's own timeline returns to frame 1.
       EXPECT_EQ(t.label("zoomPanel"), "zoomEnd");
       EXPECT_EQ(t.step()->currentFrame(), 1);
     },
     false},
    {"bandagePanel",
     [](PawsTest& t) {
       // The order matters: the thread waits for the needles, and only a stitched cut takes the
       // bandage.
       t.needles();
       t.thread();
       t.dropOn("panel1.bandage", PawsTest::onCat("cut1"));
       t.waitUntil("bandagePanel", "end", 10);
     },
     [](PawsTest& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.label("bandagePanel"), "bandageEnd");
       EXPECT_EQ(t.label(PawsTest::onCat("bandage1.inb")), "default");
       EXPECT_TRUE(t.step()->isBandage) << "the scissors will come";
     },
     std::nullopt},
    {"foodPanel",
     [](PawsTest& t) {
       t.tapOn("panel2.food");
       t.waitUntil("foodPanel", "end", 10);
     },
     [](PawsTest& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.frame("foodPanel"), 1);
       EXPECT_EQ(t.frame("panel2.food"), 1);
     },
     std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(EveryState, BackKeyTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.state); });

TEST_F(PawsTest, WithAToolHeldTheKeyOpensTheExitPopupButTheBackButtonDoesNot) {
  showTreatment();
  pressOn("panel1.ice");
  tapOn("btn_Back");
  // Checked before the key is pressed, so that the popup found afterwards can only be the key's
  // doing.
  EXPECT_EQ(step()->GameState_T, "menu");
  driver.back();
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  EXPECT_FALSE(step()->dragObject) << "the tool goes back to its tray";
  EXPECT_TRUE(shows("panel1.ice"));
}

TEST_F(PawsTest, AfterTheLastStarTheKeyDoesNothing) {
  showTreatment();
  cureAll();
  // From the same menu state the key opens the exit popup in the table's first row, so staying
  // there shows that it was ignored.
  driver.back();
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("exitPopup"), 1);
}

}  // namespace
}  // namespace wct2_testing
