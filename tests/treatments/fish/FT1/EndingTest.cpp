// How the treatment ends beyond the shared play-through (PlayThroughTest.cpp): the hearts a
// cure against the clock keeps by the bar's frame, the time running out, the clock's counts,
// one report however often the end is asked for.

#include <string>

#include "FT1Test.hpp"
#include "shell/PetResults.hpp"

namespace ft1_testing {
namespace {

// The bar brought to `frame` as the clock would bring it, its hearts lost on the way.
void barTo(FT1Test& t, int frame) {
  auto bar = t.step()->clip("gameBar");
  for (int f = bar->currentFrame() + 1; f <= frame; ++f) bar->gotoAndStop(f);
}

// A cure against the clock keeps the hearts the bar still shows as its last star comes (the
// other ends are the shared play-through's).
struct HeartsRow {
  const char* what;
  int barFrame;  // where the bar stands before the last star (1: early)
  int hearts;    // clockheartCollected afterwards (it starts at 0)
};
const HeartsRow kHearts[] = {
    {"cured early", 1, 3},
    {"cured after the first heart went", 60, 2},
    {"cured with one heart left", 99, 1},
};

class HeartsTableTest : public FT1Test, public ::testing::WithParamInterface<HeartsRow> {};

TEST_P(HeartsTableTest, TheCureAgainstTheClockKeepsTheHeartsTheBarShows) {
  const HeartsRow& r = GetParam();
  SWCClass::clockheartCollected = 0;
  showTreatment(true);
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
  waitUntil("clockcompletePopup", "end", 40);
  EXPECT_FALSE(step()->isNotComplete);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 1);
  for (int h = 1; h <= 3; ++h)
    EXPECT_EQ(clip("clockcompletePopup.lHeart" + std::to_string(h))->visible, h <= r.hearts)
        << "heart " << h;
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_TRUE(SWCClass::fishhappy);
  EXPECT_EQ(SWCClass::clockheartCollected, r.hearts);
}

INSTANTIATE_TEST_SUITE_P(ByBarFrame, HeartsTableTest, ::testing::ValuesIn(kHearts),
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

// Its report and hearts are the shared play-through's; here how soon it comes, the time it
// shows and the back button gone, as at the last star.
TEST_F(FT1Test, TheTimeRunningOutShowsTheClockReportAtOnce) {
  showTreatment(true);
  driver.wait(99 * 31 + 40);
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(step()->child("btn_Back")->visible) << "time up ends play as the last star does";
  waitUntil("clockcompletePopup", "end", 10);
  EXPECT_EQ(childText("clockcompletePopup.txtTime1"), "02:02");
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

}  // namespace
}  // namespace ft1_testing
