// The back key in every state of the scene, and the shell's back permission it leaves.

#include <optional>

#include "BurnsTest.hpp"
#include "support/behind_the_checklist.hpp"

namespace wct1_testing {
namespace {

struct BackRowCase {
  const char* state;
  std::function<void(BurnsTest&)> open;
  std::function<void(BurnsTest&)> check;  // after the key
  // The shell's canBackApp while the state is open; none: left as it was (tested below).
  std::optional<bool> permission;
};

class BackKeyTest : public BurnsTest, public ::testing::WithParamInterface<BackRowCase> {
 public:
  // The bandage's turn without the skin steps before it.
  void bandageAvailable() { step()->setMark("bandage", "blank"); }
};

TEST_P(BackKeyTest, TheKeyDoesWhatItsStateSays) {
  const BackRowCase& c = GetParam();
  showTreatment();
  c.open(*this);
  ASSERT_EQ(step()->GameState_T, c.state);
  if (c.permission) {
    SWCClass::canBackApp = !*c.permission;
    driver.wait(1);
    EXPECT_EQ(SWCClass::canBackApp, *c.permission);
  }
  driver.back();
  c.check(*this);
}

const BackRowCase kRows[] = {
    {"menu", [](BurnsTest&) {},
     [](BurnsTest& t) {
       EXPECT_EQ(t.step()->GameState_T, "exitPopup");
       EXPECT_FALSE(t.step()->isWaitP);
     },
     true},
    {"exitPopup",
     [](BurnsTest& t) {
       t.tapOn("btn_Back");
       t.waitUntil("exitPopup", "end", 10);
       t.step()->waitTime = 42;
     },
     [](BurnsTest& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.frame("exitPopup"), 1);
       EXPECT_FALSE(t.step()->isWaitP) << "the idle prompt stays as it was";
       EXPECT_EQ(t.step()->waitTime, 42);
     },
     false},
    {"writingPad", [](BurnsTest& t) { t.tapOn("writingPad"); },
     [](BurnsTest& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.frame("checklistPanel"), 1);
       EXPECT_TRUE(t.step()->isWaitP);
     },
     false},
    {"zoomScreen",
     [](BurnsTest& t) {
       t.ultrasound();
       t.openHeartZoom();
     },
     [](BurnsTest& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.label("zoomPanel"), "zoomEnd");
       EXPECT_TRUE(t.recorder().isPlaying("Heartbeatmonitor_WCT1"));
     },
     false},
    {"bandagePanel",
     [](BurnsTest& t) {
       static_cast<BackKeyTest&>(t).bandageAvailable();
       t.dropOn("panel1.bandage", "cat");
       t.waitUntil("bandagePanel", "end", 10);
     },
     [](BurnsTest& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.label("bandagePanel"), "bandageEnd");
       EXPECT_TRUE(t.step()->isBandageActDone) << "the plain bandage stays on";
       EXPECT_TRUE(t.step()->isBandage) << "and the scissors are on their way";
     },
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(EveryState, BackKeyTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.state); });

// "bandagePanel" leaves the permission as the frame before it left it.
TEST_F(BurnsTest, TheColourPanelLeavesTheBackPermissionAlone) {
  showTreatment();
  step()->setMark("bandage", "blank");
  dropOn("panel1.bandage", "cat");
  SWCClass::canBackApp = false;
  driver.wait(2);
  EXPECT_FALSE(SWCClass::canBackApp);
  SWCClass::canBackApp = true;
  driver.wait(2);
  EXPECT_TRUE(SWCClass::canBackApp);
}

TEST_F(BurnsTest, NoClosesTheExitPopupAndStartsTheIdlePromptAfresh) {
  showTreatment();
  tapOn("btn_Back");
  EXPECT_FALSE(step()->isWaitP);
  waitUntil("exitPopup", "end", 10);
  step()->waitTime = 42;
  tapOn("exitPopup.btnNo");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_TRUE(step()->isWaitP);
  EXPECT_LE(step()->waitTime, 2);
}

// The syringe taken beside the open checklist and let go on a blister injects nothing.
TEST_F(BurnsTest, TheSyringeLetGoBehindTheChecklistInjectsNothing) {
  showTreatment();
  testing_support::letGoBehindTheChecklist(*this, driver, "panel2.injection", "hitbubble1", 20);
  EXPECT_FALSE(step()->LineDraw);
}

}  // namespace
}  // namespace wct1_testing
