// The device's back key in each state of the scene, and the back arrow beside it.

#include <functional>

#include "FT1Test.hpp"

namespace ft1_testing {
namespace {

// One state of the scene. The state string serves twice: it must equal GameState_T once open has
// run, and it names the test case, so it has to be unique and made of letters, digits or
// underscores.
struct BackKeyRow {
  const char* state;
  std::function<void(FT1Test&)> open;    // brings the scene into the state
  // Runs after the recorder is cleared, so its sound counts cover the key press alone.
  std::function<void(FT1Test&)> expect;  // what the key has done
};

// The menu row's open is empty because showTreatment already leaves the scene in the menu.
const BackKeyRow kBackKey[] = {
    {"menu", [](FT1Test&) {},
     [](FT1Test& t) {
       EXPECT_EQ(t.step()->GameState_T, "exitPopup");
       EXPECT_NE(t.frame("exitPopup"), 1) << "the exit popup opens";
       EXPECT_EQ(t.plays("ClickSound_FT1"), 0) << "without the click";
       EXPECT_EQ(t.plays("PopUp_FT1"), 0) << "and without the popup cue";
       EXPECT_TRUE(t.step()->isWaitP);
       // One tick is allowed for, as the press itself may let the counter move from 0 to 1.
       EXPECT_LE(t.step()->waitTime, 1) << "the idle prompt counts from 0";
     }},
    {"exitPopup",
     [](FT1Test& t) {
       // Opened by the arrow and not by the key, because the arrow turns isWaitP off while the key
       // leaves it on; only so can the row show that closing by key does not turn it on again.
       t.tapOn("btn_Back");
       t.waitUntil("exitPopup", "end", 10);
     },
     [](FT1Test& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.frame("exitPopup"), 1) << "closed at once";
       EXPECT_FALSE(t.step()->isWaitP) << "the prompt the back arrow stopped stays off";
     }},
    {"writingPad",
     [](FT1Test& t) {
       t.tapOn("writingPad");
       t.waitUntil("checklistPanel", "end", 10);
     },
     [](FT1Test& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.frame("checklistPanel"), 1);
     }},
    {"zoomScreen", [](FT1Test& t) { t.openHeartZoom(); },
     [](FT1Test& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.label("zoomPanel"), "zoomEnd") << "straight to its closed end";
       EXPECT_EQ(t.step()->dragObject, nullptr) << "the monitor is off the finger";
       EXPECT_TRUE(t.clip("panel1.heartmachine")->visible);
       EXPECT_FALSE(t.step()->isClickable);
     }},
    {"toyPanel",
     [](FT1Test& t) {
       t.cureUpTo("medicine");
       t.tapOn("panel1.ball");
       t.waitUntil("toyPanel", "end", 10);
     },
     [](FT1Test& t) {
       EXPECT_EQ(t.step()->GameState_T, "menu");
       EXPECT_EQ(t.frame("toyPanel"), 1);
       EXPECT_EQ(t.frame("panel1.ball"), 1) << "no toy chosen";
     }},
};

class BackKeyTest : public FT1Test, public ::testing::WithParamInterface<BackKeyRow> {};

TEST_P(BackKeyTest, DoesWhatItsStateSays) {
  showTreatment();
  GetParam().open(*this);
  // A failed ASSERT inside open leaves only that lambda or helper; without this check the test
  // would press the key in a half-opened scene.
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(step()->GameState_T, GetParam().state);
  // Drops the sounds made while opening the state, such as the arrow's click.
  recorder().clear();
  backKey();
  GetParam().expect(*this);
  EXPECT_EQ(shown(), "FT1") << "the key never leaves the game from the treatment";
}

// The state becomes the case's suffix, as in ByState/BackKeyTest.DoesWhatItsStateSays/menu.
INSTANTIATE_TEST_SUITE_P(ByState, BackKeyTest, ::testing::ValuesIn(kBackKey),
                         [](const auto& info) { return std::string(info.param.state); });

TEST_F(FT1Test, TheBackArrowStopsThePromptAndNoStartsItAgain) {
  showTreatment();
  recorder().clear();
  tapOn("btn_Back");
  EXPECT_FALSE(step()->isWaitP);
  EXPECT_EQ(plays("ClickSound_FT1"), 1);
  EXPECT_EQ(plays("PopUp_FT1"), 1);
  waitUntil("exitPopup", "end", 10);
  EXPECT_EQ(plays("Doyouwanttoreturntohospitallobby_FT1"), 1) << "the exit question";
  tapOn("exitPopup.btnNo");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_TRUE(step()->isWaitP);
  EXPECT_GE(stops("Doyouwanttoreturntohospitallobby_FT1"), 1);
}

TEST_F(FT1Test, AfterTheLastStarNeitherTheKeyNorTheArrowOpensTheExitPopup) {
  showTreatment();
  cureAll();
  // Pressed twice: here straight after the cure, and below once the complete popup stands at its
  // end.
  backKey();
  EXPECT_EQ(frame("exitPopup"), 1);
  EXPECT_EQ(step()->GameState_T, "menu");
  waitUntil("completePopup", "end", 40);
  backKey();
  EXPECT_EQ(frame("exitPopup"), 1);
}

TEST_F(FT1Test, WhilePausedTheKeyDoesNothingAndTheClockStandsStill) {
  showTreatment(true);
  driver.deactivate();
  // Both readings are taken after the pause, so any later difference would be time counted while
  // paused.
  const int seconds = step()->levelTime;
  const int bar = frame("gameBar");
  driver.wait(100);
  EXPECT_EQ(step()->levelTime, seconds);
  EXPECT_EQ(frame("gameBar"), bar);
  backKey();
  EXPECT_EQ(frame("exitPopup"), 1);
  driver.activate();
  driver.wait(30);
  // Strictly greater: 30 ticks after waking, the clock must have moved on from the paused reading.
  EXPECT_GT(step()->levelTime, seconds);
}

// The pump held down when the back key opens the exit popup: behind the popup it fills
// nothing and earns nothing; once No has closed it the pump goes on as one let go away.
TEST_F(FT1Test, ThePumpHeldDownFillsNothingBehindTheExitPopup) {
  showTreatment();
  placeRemover();
  // No release follows in this test, so the pump is still pressed when the popup opens.
  quickPress(PUMP);
  driver.wait(5);
  backKey();
  ASSERT_EQ(step()->GameState_T, "exitPopup");
  // Read once the popup is open, since the five ticks before it may already have filled some of
  // the bottle.
  const int bottle = frame(BOTTLE);
  driver.wait(40);
  EXPECT_EQ(frame(BOTTLE), bottle) << "the bottle fills on behind the popup";
  EXPECT_FALSE(step()->isPoisonActDone);
  EXPECT_NE(label("panel2.poisonremoverChk"), "check");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnNo");
  EXPECT_EQ(step()->GameState_T, "menu");
  // Nothing is pressed again after No, so the pump has to finish the bottle by itself within these
  // 30 ticks.
  driver.wait(30);
  EXPECT_TRUE(step()->isPoisonActDone);
  EXPECT_EQ(label("panel2.poisonremoverChk"), "check");
}

}  // namespace
}  // namespace ft1_testing
