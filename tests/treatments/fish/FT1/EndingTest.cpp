// How the treatment ends and what it leaves on the shell: the ending table (untimed or against
// the clock, how far the cure came, how the player leaves), the hearts by the bar's frame, the
// time running out, the clock's counts, one report however often the end is asked for, Replay.

#include <functional>

#include "FT1Test.hpp"
#include "shell/PetResults.hpp"

namespace ft1_testing {
namespace {

// The bar brought to `frame` as the clock would bring it, its hearts lost on the way.
void barTo(FT1Test& t, int frame) {
  auto bar = t.step()->clip("gameBar");
  for (int f = bar->currentFrame() + 1; f <= frame; ++f) bar->gotoAndStop(f);
}

enum class Leave { Next, Yes };
struct EndingRow {
  const char* what;
  bool clock;
  bool cured;    // all six stars
  int barFrame;  // against the clock: where the bar stands before the last star (1: early)
  Leave leave;
  int hearts;  // clockheartCollected afterwards (it starts at 0)
  bool fishhappy;
};
const EndingRow kEndings[] = {
    {"untimed, cured, Next", false, true, 1, Leave::Next, 1, true},
    {"untimed, left by Yes", false, false, 1, Leave::Yes, 0, false},
    {"clock, cured early, Next", true, true, 1, Leave::Next, 3, true},
    {"clock, cured after the first heart went", true, true, 60, Leave::Next, 2, true},
    {"clock, cured with one heart left", true, true, 99, Leave::Next, 1, true},
    {"clock, time up, Next", true, false, 100, Leave::Next, 0, false},
    {"clock, left by Yes", true, false, 1, Leave::Yes, 0, false},
};

class EndingTableTest : public FT1Test, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(EndingTableTest, LeavesTheShellsValues) {
  const EndingRow& r = GetParam();
  SWCClass::clockheartCollected = 0;
  showTreatment(r.clock);
  if (r.cured && r.clock) {
    // The bar brought to its frame during the last pass of the last tool, shorter than a bar
    // step, so that the star comes with the bar there.
    cureAllButTheLast();
    chooseToy("T_toy1");
    dropOn("panel1.ball", "tank.hit");
    for (int i = 0; i < 100 && step()->playCount < Step_FT1::PLAY_PASSES - 1; ++i) driver.wait(1);
    barTo(*this, r.barFrame);
    step()->tempTime = 0;
    for (int i = 0; i < 40 && !step()->endGame; ++i) driver.wait(1);
    ASSERT_TRUE(step()->endGame);
  } else if (r.cured) {
    cureAll();
  } else if (r.barFrame == 100) {
    filter();
    barTo(*this, 100);
  } else {
    filter();
  }
  if (r.leave == Leave::Next) {
    const char* report = r.clock ? "clockcompletePopup" : "completePopup";
    waitUntil(report, "end", 40);
    EXPECT_EQ(step()->isNotComplete, r.barFrame == 100) << "time up only at the bar's end";
    if (r.clock) {
      EXPECT_EQ(frame("clockcompletePopup.levelTxt"), r.barFrame == 100 ? 2 : 1);
      for (int h = 1; h <= 3; ++h)
        EXPECT_EQ(clip("clockcompletePopup.lHeart" + std::to_string(h))->visible, h <= r.hearts)
            << "heart " << h;
    }
    tapOn(std::string(report) + ".btnNext");
  } else {
    tapOn("btn_Back");
    waitUntil("exitPopup", "end", 10);
    tapOn("exitPopup.btnYes");
  }
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_EQ(SWCClass::fishhappy, r.fishhappy);
  EXPECT_EQ(SWCClass::clockheartCollected, r.hearts);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingTableTest, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

TEST_F(FT1Test, TheClockCountsSecondsOfTwentyFiveFramesAndBarStepsOfThirtyOne) {
  showTreatment(true);
  step()->tempTime = step()->tempTime1 = 0;
  step()->levelTime = 0;
  const int bar = frame("gameBar");
  driver.wait(24);
  EXPECT_EQ(step()->levelTime, 0);
  driver.wait(1);
  EXPECT_EQ(step()->levelTime, 1) << "the first second on the 25th frame";
  driver.wait(5);
  EXPECT_EQ(frame("gameBar"), bar);
  driver.wait(1);
  EXPECT_EQ(frame("gameBar"), bar + 1) << "the first bar step on the 31st frame";
  step()->levelTime = 64;
  step()->tempTime1 = 24;
  driver.wait(1);
  EXPECT_EQ(childText("clockcompletePopup.txtTime"), "01:05");
}

TEST_F(FT1Test, TheTimeRunningOutShowsTheClockReportAtOnceWithoutAHeart) {
  SWCClass::clockheartCollected = 2;  // from an earlier treatment; time up leaves it
  showTreatment(true);
  driver.wait(99 * 31 + 40);
  EXPECT_EQ(label("gameBar"), "end");
  EXPECT_TRUE(step()->endGame);
  EXPECT_TRUE(step()->child("btn_Back")->visible) << "still shown, but it does nothing";
  waitUntil("clockcompletePopup", "end", 10);
  EXPECT_EQ(childText("clockcompletePopup.txtTime1"), "02:02");
  EXPECT_EQ(SWCClass::clockheartCollected, 2);
  tapOn("btn_Back");
  EXPECT_EQ(frame("exitPopup"), 1);
}

TEST_F(FT1Test, TheEndAskedForTwiceInOneTickOpensTheReportOnce) {
  showTreatment(true);
  cureAll();
  recorder().clear();
  step()->ShowLevelUp();  // the bar's end and the end delay's last frame in one tick
  step()->ShowLevelUp();
  EXPECT_EQ(plays("PopUp_FT1"), 1);
  waitUntil("clockcompletePopup", "end", 20);
  driver.wait(30);
  EXPECT_EQ(label("clockcompletePopup"), "end") << "the report is not started again";
  EXPECT_EQ(plays("PopUp_FT1"), 1);
  EXPECT_EQ(plays("StampSound_FT1"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
}

TEST_F(FT1Test, ReplayStartsAfreshAgainstTheClockAndWritesNothing) {
  showTreatment(true);
  cureAll();
  waitUntil("clockcompletePopup", "end", 40);
  ASSERT_EQ(SWCClass::clockheartCollected, 3);
  const int music = plays("IngameSound1_FT1");
  SWCClass::clockheartCollected = 7;  // whatever it holds stays until the new end
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", "7", 20);
  EXPECT_TRUE(SWCClass::isClockMode);
  EXPECT_TRUE(clip("gameBar")->visible);
  EXPECT_EQ(plays("IngameSound1_FT1"), music + 1) << "the music from its beginning";
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(step()->patientPose(), "sleep");
  EXPECT_EQ(label("panel1.heartmachineChk"), "blank");
  EXPECT_EQ(label("panel2.shockmachineChk"), "uncheck");
  EXPECT_EQ(SWCClass::clockheartCollected, 7);
  EXPECT_FALSE(SWCClass::isLiftReturn);
  cureAll();
  waitUntil("clockcompletePopup", "end", 40);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
}

}  // namespace
}  // namespace ft1_testing
