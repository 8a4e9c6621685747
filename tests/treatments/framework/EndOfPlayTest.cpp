// What ends with play, by the last star or by the clock: the back button goes, the pad comes to
// rest, a motion still running ends without effect, and only the popups' own buttons answer.

#include <gtest/gtest.h>

#include "treatments/framework/TreatmentTest.hpp"
#include "treatments/framework/families/BinFlight.hpp"
#include "treatments/framework/families/MoveTween.hpp"

namespace treatment_testing {
namespace {

// Time runs out: the bar one step from its end, then the clock's next second.
void runTheClockOut(Step_FKT& s, rt::Driver& driver) {
  auto bar = s.clip("gameBar");
  while (bar->currentFrame() < 99) bar->nextFrame();
  s.tempTime1 = s.settings.clockSecondFrames - 2;
  driver.wait(2);
}

TEST_F(TreatmentTest, TimeUpOverAnOpenCloseUpLeavesOnlyTheReportsButtonsAnswering) {
  showTreatment(true);
  auto s = step();
  openLens();
  runTheClockOut(*s, driver);
  ASSERT_TRUE(FKT::statics.levelup);
  EXPECT_FALSE(s->child("btnBack")->visible) << "no way out but the report's";
  driver.until("step.clockcompletePopup", "label", "end", 20);
  // The close-up's X and its germs still lie where a finger can reach them.
  s->raiseHands();
  s->setChildIndex(clip("zoomPanel").get(), s->numChildren() - 1);
  driver.tap("step.zoomPanel.btnPanelClose");
  driver.tap("step.zoomPanel.germ1");
  driver.wait(5);
  EXPECT_EQ(s->GameState_T, "zoomScreen") << "the X closes nothing behind the report";
  EXPECT_EQ(s->currentFrame(), 2);
  EXPECT_EQ(frame("zoomPanel.germ1"), 1) << "nor is a germ tapped away";
  EXPECT_EQ(s->germsGone, 0);
  s->setChildIndex(clip("clockcompletePopup").get(), s->numChildren() - 1);
  driver.tap("step.clockcompletePopup.btnReplay");
  driver.wait(2);
  EXPECT_NE(step(), s) << "the report's own button answers";
}

// A close-up's closing, on its way when the time runs out, ends behind the report.
TEST_F(TreatmentTest, ACloseUpClosingBehindTheClockReportLeavesTheSceneAsItStands) {
  showTreatment(true);
  auto s = step();
  openLens();
  runTheClockOut(*s, driver);
  ASSERT_TRUE(FKT::statics.levelup);
  s->zoom.close(*s);  // the X's closing, still running
  driver.wait(30);
  EXPECT_EQ(s->currentFrame(), 2) << "the close-up's end does not take the scene back";
  EXPECT_TRUE(clip("gameBar")->visible) << "the clock bar stays under the report";
}

TEST_F(TreatmentTest, AfterTheLastStarNoTapOrButtonButThePopupsAnswers) {
  showTreatment();
  auto s = step();
  cureAllButTheLast();
  openLens();
  s->finishTool("lens");  // the last star comes while the close-up is still open
  ASSERT_TRUE(s->endGame);
  ASSERT_FALSE(FKT::statics.levelup);
  driver.tap("step.zoomPanel.btnPanelClose");
  driver.tap("step.zoomPanel.germ1");
  EXPECT_EQ(s->GameState_T, "zoomScreen") << "the X closes nothing in the end delay";
  EXPECT_EQ(frame("zoomPanel.germ1"), 1) << "nor is a germ tapped away";
  driver.until("step.completePopup", "label", "end", 60);
  driver.tap("step.completePopup.btnNext");
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(TreatmentTest, TimeUpTakesThePadFromItsPromptLookBackToRest) {
  showTreatment(true);
  auto s = step();
  driver.until("step.writingPad", "frame", "3", s->settings.idleFrames + 5);
  runTheClockOut(*s, driver);
  ASSERT_TRUE(FKT::statics.levelup);
  EXPECT_EQ(frame("writingPad"), 1);
  driver.wait(10);
  EXPECT_EQ(frame("writingPad"), 1);
}

// A motion started before the end: a clip slid to a point, a copy flown into the bin.
TEST_F(TreatmentTest, AMotionStillRunningWhenPlayEndsEndsWithoutEffect) {
  enum class End { None, LastStar, TimeUp };
  struct Case {
    const char* what;
    End end;
  };
  for (const Case c : {Case{"play goes on", End::None}, Case{"the last star", End::LastStar},
                       Case{"time up", End::TimeUp}}) {
    SCOPED_TRACE(c.what);
    showTreatment(c.end == End::TimeUp);
    auto s = step();
    if (c.end == End::LastStar) cureAllButTheLast();
    auto slid = rt::make<rt::Clip>();
    s->addChild(slid);
    auto copy = rt::make<rt::Clip>();
    s->addChild(copy);
    int slidEnds = 0;
    int landings = 0;
    BinFlight bin{.bins = {}, .landing = "hitstar", .onLanded = [&] { ++landings; }};
    tweenTo(slid, 300, 200, [&] { ++slidEnds; });
    ASSERT_TRUE(bin.start(*s, copy));
    if (c.end == End::LastStar) s->finishTool("lens");
    if (c.end == End::TimeUp) runTheClockOut(*s, driver);
    driver.wait(15);
    const bool playing = c.end == End::None;
    EXPECT_EQ(slidEnds, playing ? 1 : 0);
    EXPECT_EQ(landings, playing ? 1 : 0);
    EXPECT_EQ(slid->x, 300) << "it comes to its point all the same";
  }
}

// The smile of the clock report comes first, with or without hearts.
TEST_F(TreatmentTest, TheClockReportsSmileSoundsAtTimeUpToo) {
  showTreatment(true);
  auto s = step();
  s->settings.heartsSmile = true;
  auto bar = clip("gameBar");
  while (bar->currentFrame() < 99) bar->nextFrame();
  recorder().clear();
  s->tempTime1 = s->settings.clockSecondFrames - 2;
  driver.wait(2);
  driver.until("step.clockcompletePopup", "label", "end", 20);
  EXPECT_EQ(plays("Smily_FKT"), 2) << "at frames 5 and 6, with no heart left";
  EXPECT_EQ(plays("TollyST1_FKT"), 0) << "and no heart's voice";
}

}  // namespace
}  // namespace treatment_testing
