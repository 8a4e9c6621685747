// The towel, the cotton, the shell puzzle under the magnifier and the injection, step by step.

#include "TT1Test.hpp"

namespace tt1_testing {
namespace {

class ShellStepsTest : public TT1Test {
 protected:
  void SetUp() override { showTreatment(); }
  // Picks the towel and counts its moves over the spots given, one spot a move.
  void rubTowel(const std::vector<int>& spots) {
    pressOn("panel1.towel");
    for (int s : spots) moveTo(spot(s));
  }
};

// One count for all seven spots: every third counted move clears the spot it lands on.
TEST_F(ShellStepsTest, TheTowelsThirdMoveClearsWhicheverSpotItLandsOn) {
  struct Case {
    std::vector<int> moves;
    std::vector<int> cleared;
  };
  const Case cases[] = {
      {{1, 1, 2}, {2}},
      {{1, 1, 1}, {1}},
      {{2, 3, 4, 1, 1, 1}, {4, 1}},
      {{1, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.moves));
    rubTowel(c.moves);
    for (int i = 1; i <= 4; ++i) {
      const bool cleared = std::count(c.cleared.begin(), c.cleared.end(), i) > 0;
      EXPECT_EQ(label(spot(i)) == "blank", cleared) << "d" << i;
      EXPECT_EQ(step()->isd[std::size_t(i)], cleared) << "d" << i;
    }
    driver.release(stage->pointer());
    // Start again on a fresh scene for the next case.
    step()->isd = {};
    step()->dustCount = 0;
    step()->towel.counter = 0;
    for (int i = 1; i <= 4; ++i) clip(spot(i))->gotoAndStop(1);
  }
}

TEST_F(ShellStepsTest, TheTowelCountsNothingOverACleanSpotOrTheShellBetweenSpots) {
  rubTowel({1, 1, 1});
  ASSERT_EQ(label(spot(1)), "blank");
  moveTo("d1", 2);       // where the cleared spot was
  moveTo("backhit", 2);  // the middle of the shell, between its spots
  EXPECT_EQ(step()->towel.counter, 0);
  moveTo(spot(2));
  EXPECT_EQ(step()->towel.counter, 1);
}

// A spot on the shell makes the turtle draw its limbs in: "legsout" at the pose's frame 13,
// back to "normal" at 15; a counted move during the pose does not start it again.
TEST_F(ShellStepsTest, ASpotOnTheShellSendsTheTurtleIntoItsShellForFifteenFrames) {
  pressOn("panel1.towel");
  moveTo(spot(5));
  ASSERT_EQ(label("turtle"), "bodyin");
  const int legsOut = plays("TurtleLegsOut_TT1");
  driver.wait(8);
  moveTo(spot(6));  // the pose goes on
  EXPECT_EQ(frame("turtle.inturtle"), 10);
  driver.wait(3);
  EXPECT_EQ(plays("TurtleLegsOut_TT1"), legsOut + 1);
  EXPECT_EQ(label("turtle"), "bodyin");
  driver.wait(2);
  EXPECT_EQ(label("turtle"), "normal");
  moveTo(spot(7));
  EXPECT_EQ(label("turtle"), "bodyin") << "a move after the return enters the pose anew";
  EXPECT_EQ(frame("turtle.inturtle"), 1);
}

TEST_F(ShellStepsTest, ClearedSpotsStayClearedInEveryPoseAndTheSeventhGivesTheStar) {
  towel();
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_TRUE(step()->isTowelActDone);
  EXPECT_EQ(label("turtle"), "laugh");
  EXPECT_TRUE(clip("panel1.towel")->visible);
  EXPECT_EQ(clip("Dtowel")->x, Step_TT1::PARKED_X);
  for (const char* pose : {"normal", "bodyin", "no", "pain"}) {
    step()->patientTo(pose);
    for (int i = 1; i <= Step_TT1::DUST_SPOTS; ++i) EXPECT_EQ(label(spot(i)), "blank") << pose;
  }
}

TEST_F(ShellStepsTest, TheCottonPullsTheLegsInOrWigglesByScratch) {
  struct Case {
    int scratch;
    const char* pose;
    const char* sound;
  };
  const Case cases[] = {{1, "bodyin", "TurtleLegIn_TT1"},
                        {2, "handmove", "FunnySound_TT1"},
                        {3, "bodyin", "TurtleLegIn_TT1"},
                        {4, "handmove", "FunnySound_TT1"},
                        {5, "handmove", "FunnySound_TT1"}};
  pressOn("panel2.cotton");
  EXPECT_EQ(frame("panel2.cotton"), 2) << "the icon shows the cotton in use";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scratch);
    step()->patientTo("normal");
    const int before = plays(c.sound);
    moveTo(scratch(c.scratch));
    EXPECT_EQ(label("turtle"), c.pose);
    EXPECT_EQ(plays(c.sound), before + 1);
  }
  releaseOn("backhit");
  EXPECT_EQ(frame("panel2.cotton"), 1);
  EXPECT_EQ(label("turtle"), "normal") << "the end of the drag puts the turtle back";
  EXPECT_GE(stops("TowelSound_TT1"), 1) << "letting the cotton go stops its sound";
}

// A cotton wide enough to cover two scratches counts once for each of them on one move.
TEST_F(ShellStepsTest, ACottonOverTwoScratchesCountsForEach) {
  pressOn("panel2.cotton");
  clip("Dcotton")->scaleX = 3;  // from the first scratch on the shell to the second
  const rt::Point a = driver.centerOf("step." + scratch(1));
  const rt::Point b = driver.centerOf("step." + scratch(2));
  driver.move({(a.x + b.x) / 2, a.y});
  EXPECT_EQ(step()->cotton.counter, 2);
  driver.release(stage->pointer());
  clip("Dcotton")->scaleX = 1;
}

TEST_F(ShellStepsTest, TheMagnifierOpensTheCloseUpOnlyOverTheTurtlesBody) {
  dropOn("panel1.magnifier", "writingPad");
  driver.wait(3);
  EXPECT_EQ(frame("zoomPanel"), 1);
  EXPECT_TRUE(clip("panel1.magnifier")->visible);
  dropOn("panel1.magnifier", "backhit");
  waitUntil("zoomPanel", "end", 10);
  EXPECT_EQ(step()->currentFrame(), 2) << "the scene shows its close-up frame";
  EXPECT_EQ(label("zoomPanel.inpanel"), "magnifier");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(frame("zoomPanel.inpanel.sp" + std::to_string(i)), 2);
}

TEST_F(ShellStepsTest, APieceGoesOnlyIntoItsOwnHoleAndItsHoleGlowsWhileItIsHeld) {
  openCloseUp("panel1.magnifier");
  pressOn("zoomPanel.inpanel.sp1");
  EXPECT_FALSE(clip("zoomPanel.inpanel.sp1")->visible);
  EXPECT_EQ(clip("zoomPanel.inpanel.shell.insp1")->filters.size(), 1u);
  moveTo("zoomPanel.inpanel.shell.insp2");
  releaseOn("zoomPanel.inpanel.shell.insp2");
  EXPECT_EQ(frame("zoomPanel.inpanel.shell.insp2"), 1) << "not its hole";
  EXPECT_TRUE(clip("zoomPanel.inpanel.sp1")->visible) << "the piece is offered again";
  EXPECT_TRUE(clip("zoomPanel.inpanel.shell.insp1")->filters.empty());
  EXPECT_EQ(step()->shellCount, 0);
  placePieces(1);
  EXPECT_EQ(frame("zoomPanel.inpanel.shell.insp1"), 2);
  EXPECT_FALSE(clip("zoomPanel.inpanel.sp1")->visible);
  EXPECT_EQ(step()->shellCount, 1);
}

// Left early, by its button or by the back key, the close-up gives no star and starts over:
// every piece offered and every hole empty at the next opening.
TEST_F(ShellStepsTest, TheShellPuzzleLeftEarlyStartsOverAtTheNextOpening) {
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "close button");
    openCloseUp("panel1.magnifier");
    placePieces(3);
    if (byBackKey)
      driver.back();
    else
      tapOn("zoomPanel.btnPanelClose");
    waitUntil("zoomPanel", "zoomEnd", 20);
    EXPECT_EQ(step()->currentFrame(), 1);
    EXPECT_EQ(step()->GameState_T, "menu");
    EXPECT_EQ(step()->shellCount, 0);
    EXPECT_EQ(step()->toolCount, 0);
    EXPECT_EQ(label("panel1.magnifierChk"), "blank");
    EXPECT_TRUE(clip("panel1.magnifier")->visible);
    openCloseUp("panel1.magnifier");
    for (int i = 1; i <= 4; ++i) {
      const std::string k = std::to_string(i);
      EXPECT_EQ(frame("zoomPanel.inpanel.shell.insp" + k), 1) << "hole " << k << " open again";
      EXPECT_TRUE(clip("zoomPanel.inpanel.sp" + k)->visible) << "piece " << k << " offered";
    }
    placePieces(4);
    waitUntil("zoomPanel", "zoomEnd", 20);
    EXPECT_EQ(step()->toolCount, 1) << "four pieces in one opening give the star";
    EXPECT_EQ(label("panel1.magnifierChk"), "check");
    // Reopened, the finished puzzle shows the whole shell and gives nothing more.
    settle();
    openCloseUp("panel1.magnifier");
    EXPECT_EQ(label("zoomPanel.inpanel.sp1"), "blank");
    EXPECT_EQ(label("zoomPanel.inpanel.shell.insp1"), "blank");
    tapOn("zoomPanel.btnPanelClose");
    waitUntil("zoomPanel", "zoomEnd", 20);
    EXPECT_EQ(step()->toolCount, 1);
    if (!byBackKey) {
      // A fresh scene for the back key's round.
      tapOn("btn_Back");
      waitUntil("exitPopup", "end", 10);
      step()->isMagnifierActDone = false;
      step()->setMark("magnifier", "blank");
      step()->toolCount = 0;
      tapOn("exitPopup.btnNo");
      driver.wait(5);
    }
  }
}

// With nothing held the open close-up lights one of its pieces, with its sound.
TEST_F(ShellStepsTest, TheCloseUpLightsAPieceWhileNothingIsHeld) {
  openCloseUp("panel1.magnifier");
  const int highlights = plays("HighlightSound_TT1");
  driver.wait(6);
  int lit = 0;
  for (int i = 1; i <= 4; ++i)
    lit += int(clip("zoomPanel.inpanel.sp" + std::to_string(i))->filters.size());
  EXPECT_EQ(lit, 1);
  EXPECT_EQ(plays("HighlightSound_TT1"), highlights + 1);
  pressOn("zoomPanel.inpanel.sp1");
  for (int i = 1; i <= 4; ++i)
    EXPECT_TRUE(clip("zoomPanel.inpanel.sp" + std::to_string(i))->filters.empty())
        << "a pick takes the light off";
  driver.release(stage->pointer());
}

TEST_F(ShellStepsTest, TheSyringeOnTheBodyMakesTheTurtleShakeItsHeadThreeTimes) {
  pressOn("panel2.injection");
  moveTo("backhit");
  EXPECT_EQ(label("turtle"), "no");
  EXPECT_TRUE(step()->isNoPlay);
  EXPECT_EQ(plays("TurtleNo_TT1"), 1);
  for (int i = 0; i < 12; ++i) moveTo("backhit");
  EXPECT_EQ(plays("TurtleNo_TT1"), 1) << "moving on during the shakes starts nothing new";
  for (int i = 0; i < 40 && step()->isNoPlay; ++i) driver.wait(1);
  EXPECT_EQ(step()->noCount, 0);
  EXPECT_EQ(label("turtle"), "normal");
  moveTo("backhit");
  EXPECT_EQ(plays("TurtleNo_TT1"), 2) << "ready to refuse again";
  // A drop on the flipper during the refusal is taken.
  moveTo("hitinjection");
  releaseOn("hitinjection");
  EXPECT_TRUE(step()->trace.shown);
  EXPECT_TRUE(step()->busy);
  EXPECT_EQ(label("turtle"), "handmove");
}

// The swipe's second point counts only after the first, and a lifted finger keeps the first.
TEST_F(ShellStepsTest, TheSwipePassesTheFirstPointThenTheSecondInAnyNumberOfStrokes) {
  dropOn("panel2.injection", "hitinjection");
  ASSERT_TRUE(step()->trace.shown);
  moveTo("arr.h2");
  EXPECT_EQ(step()->trace.lineCounter, 0) << "the second point first counts nothing";
  moveTo("arr.h1");
  EXPECT_EQ(step()->trace.lineCounter, 1);
  pressOn("room");
  releaseOn("room");
  EXPECT_EQ(step()->trace.lineCounter, 1) << "a release keeps the first point";
  moveTo("arr.h2");
  EXPECT_FALSE(step()->trace.shown);
  EXPECT_FALSE(clip("arr")->visible);
  EXPECT_EQ(label("turtle"), "pain");
  EXPECT_EQ(plays("TurtleSream_TT1"), 1);
  settle();
  EXPECT_EQ(label("panel2.injectionChk"), "check");
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_FALSE(step()->busy);
  // Finished, the syringe neither refuses nor drops again.
  dropOn("panel2.injection", "hitinjection");
  EXPECT_FALSE(step()->trace.shown);
  EXPECT_EQ(step()->toolCount, 1);
}

// From the drop to the star the other tools do not act: the towel counts no rub.
TEST_F(ShellStepsTest, WhileTheSyringeWorksTheTowelCountsNothing) {
  dropOn("panel2.injection", "hitinjection");
  rubTowel({1, 1, 1});
  EXPECT_EQ(step()->towel.counter, 0);
  EXPECT_EQ(frame(spot(1)), 1);
  driver.release(stage->pointer());
}

}  // namespace
}  // namespace tt1_testing
