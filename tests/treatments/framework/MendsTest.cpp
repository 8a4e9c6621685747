// The ending and the close-ups where a player could lose a finished cure or get stuck: the
// exit popup against the last star and the report, a tool held at the end or behind the
// popup, a close-up closed half done, and an unlock after its tool was done.

#include <gtest/gtest.h>

#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {
namespace {

// Every tool but the lens done, the exit popup open over the lens's close-up.
void toTheLastStarWithTheExitPopupOpen(Step_FKT& s, rt::Driver& driver) {
  driver.tap("step.panel2.lens");
  driver.until("step.zoomPanel", "label", "end", 10);
  driver.tap("step.btnBack");
  driver.until("step.exitPopup", "label", "end", 10);
  ASSERT_EQ(s.GameState_T, "exitPopup");
  s.finishTool("lens");  // the last star comes from an animation that ends behind the popup
  ASSERT_TRUE(s.endGame);
}

// Yes before the report pays what the report would have paid: 1 untimed, against the clock
// the hearts still whole on the bar (which stands still from the last star).
TEST_F(TreatmentTest, YesInTheEndDelayTakesTheCuredPetHomePaid) {
  struct Case {
    bool clock;
    int barFrame;
    int hearts;
  };
  for (const Case c : {Case{false, 1, 1}, Case{true, 1, 3}, Case{true, 60, 2}, Case{true, 80, 1}}) {
    SCOPED_TRACE(testing::Message()
                 << (c.clock ? "clock, bar frame " : "untimed, bar frame ") << c.barFrame);
    showTreatment(c.clock);
    SWCClass::doghappy = false;
    SWCClass::isLiftReturn = false;
    SWCClass::clockheartCollected = 0;
    auto s = step();
    auto bar = clip("gameBar");
    while (bar->currentFrame() < c.barFrame) bar->nextFrame();
    cureAllButTheLast();
    toTheLastStarWithTheExitPopupOpen(*s, driver);
    driver.tap("step.exitPopup.btnYes");
    EXPECT_TRUE(SWCClass::isLiftReturn);
    EXPECT_TRUE(SWCClass::doghappy) << "every star earned: the cure counts";
    EXPECT_EQ(SWCClass::clockheartCollected, c.hearts) << "and it is paid";
    driver.wait(10);
  }
}

TEST_F(TreatmentTest, TheReportClosesAnExitPopupLeftOpenAndItsNextCountsTheCure) {
  showTreatment();
  SWCClass::doghappy = false;
  auto s = step();
  cureAllButTheLast();
  toTheLastStarWithTheExitPopupOpen(*s, driver);
  driver.until("step.completePopup", "label", "end", 60);
  EXPECT_EQ(frame("exitPopup"), 1) << "nothing to press under the report";
  EXPECT_NE(s->GameState_T, "exitPopup");
  EXPECT_GE(stops("TollyP1_FKT"), 1) << "its question stops with it";
  driver.tap("step.completePopup.btnNext");
  EXPECT_TRUE(SWCClass::doghappy);
  driver.wait(5);
  EXPECT_EQ(HubStandIn::visits, 1);
}

TEST_F(TreatmentTest, EachButtonAnswersOnlyOnItsOwnPopup) {
  showTreatment(true);
  auto s = step();
  // A press that reaches a button of the given name, wherever it stands.
  auto pressNamed = [&](const std::string& name) {
    auto b = rt::make<rt::Clip>();
    b->name = name;
    s->addChild(b);
    rt::MouseEvent press(rt::MouseEvent::MOUSE_DOWN, 0, 0, true);
    press.target = b;
    s->onDown(press);
    s->removeChild(b.get());
  };
  driver.tap("step.btnBack");
  driver.until("step.exitPopup", "label", "end", 10);
  pressNamed("btnNext");
  pressNamed("btnReplay");
  EXPECT_FALSE(SWCClass::isLiftReturn) << "the report's buttons do nothing on the exit popup";
  EXPECT_EQ(module()->step, s);
  s->ShowLevelUp();  // time up with the popup open: the report replaces it
  driver.until("step.clockcompletePopup", "label", "end", 20);
  pressNamed("btnYes");
  EXPECT_FALSE(SWCClass::isLiftReturn) << "Yes belongs to the exit popup, which is gone";
  pressNamed("btnNext");
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(TreatmentTest, AfterTimeUpNothingIsHungOnThePointerAndTheReportAnswersAHeldTool) {
  showTreatment(true);
  auto s = step();
  pressOn("panel1.towel");
  ASSERT_TRUE(s->holding("Dtowel"));
  s->ShowLevelUp();  // time up while the towel is held
  driver.until("step.clockcompletePopup", "label", "end", 20);
  s->attachByCode("Dpills");
  EXPECT_FALSE(s->holding("Dpills")) << "code attachment does nothing after the end";
  EXPECT_TRUE(s->holding("Dtowel"));
  driver.tap("step.clockcompletePopup.btnReplay");
  driver.wait(2);
  ASSERT_TRUE(step());
  EXPECT_NE(step(), s) << "Replay answered with the towel still held";
  EXPECT_FALSE(s->dragObject) << "the old scene let the towel go first";
}

TEST_F(TreatmentTest, AfterTimeUpAReleaseOnlyPutsTheHeldToolAwayAndNextStillLeaves) {
  showTreatment(true);
  auto s = step();
  pressOn("panel1.towel");
  s->ShowLevelUp();
  driver.until("step.clockcompletePopup", "label", "end", 20);
  moveTo("hitbody");
  releaseOn("hitbody");
  EXPECT_FALSE(s->dragObject);
  EXPECT_EQ(label("panel1.towelChk"), "blank") << "the towel did nothing after the end";
  EXPECT_EQ(s->toolCount, 0);
  driver.tap("step.clockcompletePopup.btnNext");
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(TreatmentTest, OpeningTheExitPopupPutsAHeldToolBackSoItsReleaseDoesNothing) {
  struct Case {
    const char* how;
    bool byKey;
  };
  for (const Case c : {Case{"by the back key", true}, Case{"by a second finger", false}}) {
    showTreatment();
    auto s = step();
    pressOn("panel1.towel");
    ASSERT_TRUE(s->holding("Dtowel")) << c.how;
    if (c.byKey)
      driver.back();
    else
      s->openExitPopup();
    driver.wait(1);
    EXPECT_EQ(s->GameState_T, "exitPopup") << c.how;
    EXPECT_FALSE(s->dragObject) << c.how;
    EXPECT_TRUE(clip("panel1.towel")->visible) << c.how << ": the icon is back in its tray";
    moveTo("hitbody");
    releaseOn("hitbody");
    EXPECT_EQ(label("panel1.towelChk"), "blank") << c.how;
    EXPECT_EQ(s->toolCount, 0) << c.how;
    // A code-attached twin the popup could not put back waits for the popup to close.
    s->attachByCode("Dpills");
    releaseOn("hitbody");
    EXPECT_TRUE(s->holding("Dpills")) << c.how;
    s->letGo();
    driver.tap("step.exitPopup.btnNo");
    driver.wait(10);
    openModule();  // the next case on a fresh visit
  }
}

TEST_F(TreatmentTest, OnAReportTheBackKeyIsKeptFromLeavingAndDoesNothing) {
  showTreatment();
  cureAll();
  driver.until("step.completePopup", "label", "end", 60);
  auto s = step();
  driver.back();
  driver.wait(1);
  EXPECT_FALSE(stage->application().exitRequested());
  EXPECT_EQ(label("completePopup"), "end");
  EXPECT_EQ(frame("exitPopup"), 1);
  EXPECT_EQ(shown(), "DT1");
}

TEST_F(TreatmentTest, ACloseUpClosedHalfDoneStartsItsTaskAgainWhenItOpensAgain) {
  showTreatment();
  auto s = step();
  dropOnPatient("panel1.towel");
  openLens();
  driver.tap("step.zoomPanel.germ1");
  EXPECT_EQ(s->germsGone, 1);
  driver.tap("step.zoomPanel.btnPanelClose");
  driver.wait(3);
  ASSERT_EQ(s->GameState_T, "menu");
  openLens();
  EXPECT_EQ(frame("zoomPanel.germ1"), 1) << "its art starts anew ...";
  EXPECT_EQ(s->germsGone, 0) << "... and so does its count";
  driver.tap("step.zoomPanel.germ1");
  EXPECT_EQ(label("panel2.lensChk"), "blank") << "one germ is still there";
  driver.tap("step.zoomPanel.germ2");
  EXPECT_EQ(label("panel2.lensChk"), "check");
}

TEST_F(TreatmentTest, AnUnlockReadiesOnlyAToolNotYetReady) {
  showTreatment();
  auto s = step();
  struct Case {
    const char* mark;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"pills", "uncheck", "blank"},
      {"towel", "blank", "blank"},
      {"cotton", "check", "check"},
  };
  for (const Case& c : cases) {
    s->setMark(c.mark, c.before);
    s->unlock(c.mark);
    EXPECT_EQ(s->markLabel(c.mark), c.after) << c.mark;
  }
  // The towel's own unlock of the pills after the pills were done.
  dropOnPatient("panel1.towel");  // unlocks the pills
  dropOnPatient("panel2.pills");
  ASSERT_EQ(label("panel2.pillsChk"), "check");
  s->unlock("pills");
  EXPECT_EQ(label("panel2.pillsChk"), "check") << "a done tool is never undone";
}

}  // namespace
}  // namespace treatment_testing
