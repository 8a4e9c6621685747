// The two mini-games: the earbud maze's wall rule on the walls' very shape and its dust count,
// the bacteria's bounce and bursts with the seeded random source, and closing either early.

#include "DT2Test.hpp"
#include "rt/stage.hpp"
#include "treatments/dog/DT2/panels/MazeLayout_DT2.hpp"

namespace dt2_testing {
namespace {

class DT2GamesTest : public DT2Test {
 protected:
  // The scene with the five tools open (germs, magnifier and wax done).
  void readyForTheGames() {
    showTreatment();
    tweezers();
    magnifier();
    wax();
    driver.wait(30);
  }
};

// Inside the maze's bounds but off its walls nothing happens; on a wall, the earbud goes back.
TEST_F(DT2GamesTest, TheWallRuleTestsTheWallsVeryShape) {
  struct Point {
    const char* where;
    double x, y;
    bool wall;
  };
  const Point points[] = {
      {"the start", Step_DT2::earbudStart.x, Step_DT2::earbudStart.y, false},
      {"the first room's middle", 220, 260, false},
      {"the gap under the first wall", 296, 350, false},
      {"the first inner wall", 296, 200, true},
      {"the gap over the second wall", 446, 160, false},
      {"the second inner wall", 446, 300, true},
      {"the top wall", 400, 114, true},
      {"the right wall", 666, 250, true},
  };
  readyForTheGames();
  openMaze();
  for (const Point& p : points) {
    SCOPED_TRACE(p.where);
    if (!step()->isDragStart) pressOn("earbud1");
    recorder().clear();
    driver.move({p.x, p.y});
    driver.wait(1);
    EXPECT_EQ(!step()->isDragStart, p.wall);
    EXPECT_EQ(plays("MissSound_DT2") == 1 && plays("Whoops_DT2") == 1, p.wall);
    if (p.wall) {
      EXPECT_EQ(clip("earbud1")->x, Step_DT2::earbudStart.x);
      EXPECT_TRUE(clip("earbud1")->isPlaying()) << "it blinks until pressed again";
    }
  }
}

// Specks wiped before a wall stay wiped and counted: the seventh wins across resets.
TEST_F(DT2GamesTest, TheDustCountGoesOnAcrossAWallAndTheSeventhWins) {
  readyForTheGames();
  openMaze();
  wipeDust({1, 2, 3});
  driver.move({296, 200});  // a wall
  driver.wait(1);
  ASSERT_FALSE(step()->isDragStart);
  EXPECT_EQ(step()->dustCount, 3);
  pressOn("earbud1");
  moveTo("outEarbudMiniGame.dust4");  // a move in one jump: the wall rule looks at ticks only
  wipeDust({5, 6, 7});
  EXPECT_TRUE(step()->isEarbudActDone);
  waitUntil("miniGame", "miniGameEnd", 10);
  EXPECT_EQ(label("panel1.earbudChk"), "check");
  EXPECT_EQ(label("dog"), "happy");
  EXPECT_EQ(label(ear("ear1.dust1")), "blank") << "the ear's dust is gone too";
}

// Released over something else, the earbud keeps following the finger.
TEST_F(DT2GamesTest, AReleaseOffTheEarbudKeepsItFollowing) {
  readyForTheGames();
  openMaze();
  clip("earbud1")->x += 100;         // the earbud lagging behind the finger
  step()->releaseWithNothingHeld();  // let go off the earbud
  EXPECT_TRUE(step()->isDragStart);
  driver.release({220, 260});  // on the earbud itself, which sits under the finger
  EXPECT_FALSE(step()->isDragStart);
  driver.move({230, 300});
  EXPECT_NE(clip("earbud1")->y, 300.0) << "let go, it stays where it was";
}

// Closed early, the maze lets the earbud go: it follows nothing and no wall sounds; opened
// again, all seven specks are back and the count starts at 0.
class DT2MazeClosedEarly : public DT2GamesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DT2MazeClosedEarly, LetsTheEarbudGoAndStartsOverWhenOpenedAgain) {
  {
    const bool byBackKey = GetParam();
    readyForTheGames();
    openMaze();
    wipeDust({1, 2});
    if (byBackKey)
      driver.back();
    else
      tapOn("btn_MiniGameClose");
    EXPECT_EQ(step()->GameState_T, "menu");
    EXPECT_FALSE(step()->isDragStart);
    EXPECT_EQ(step()->currentFrame(), 1);
    EXPECT_FALSE(clip("earbud1")->visible);
    recorder().clear();
    driver.move({296, 200});  // where a wall lay
    driver.wait(2);
    EXPECT_EQ(plays("MissSound_DT2"), 0);
    EXPECT_EQ(clip("earbud1")->x, Step_DT2::earbudStart.x);
    EXPECT_EQ(label("panel1.earbudChk"), "blank");
    openMaze();
    for (int i = 1; i <= Step_DT2::DUST; ++i)
      EXPECT_EQ(frame("outEarbudMiniGame.dust" + n(i)), 1) << "speck " << i;
    EXPECT_EQ(step()->dustCount, 0);
    wipeDust({1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(step()->isEarbudActDone) << "seven needed again";
    wipeDust({7});
    EXPECT_TRUE(step()->isEarbudActDone);
    letGo();
    waitUntil("miniGame", "miniGameEnd", 10);
  }
}
INSTANTIATE_TEST_SUITE_P(ByButtonAndBackKey, DT2MazeClosedEarly, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "backKey" : "button"; });

// The bacteria set off up and to the left; bact9, beyond the right edge, is sent back on its
// first two ticks; every centre stays in the box.
TEST_F(DT2GamesTest, TheBacteriaBounceInsideTheirBox) {
  readyForTheGames();
  stage->services().random.reseed(7);
  tapOn("panel2.injection");
  Step_DT2& s = *step();
  s.setBacteria();  // fresh speeds, before any tick has turned one at an edge
  for (int b = 1; b <= Step_DT2::BACTERIA; ++b) {
    EXPECT_GE(s.bactSpeed[std::size_t(b)].prevX, -8);
    EXPECT_LT(s.bactSpeed[std::size_t(b)].prevX, -2);
    EXPECT_GE(s.bactSpeed[std::size_t(b)].prevY, -8);
    EXPECT_LT(s.bactSpeed[std::size_t(b)].prevY, -2);
  }
  const double startX = s.bactSpeed[9].prevX;
  driver.wait(1);
  EXPECT_EQ(clip("bact9")->x, 610);
  EXPECT_EQ(s.bactSpeed[9].prevX, -startX) << "turned to the right";
  driver.wait(1);
  EXPECT_EQ(clip("bact9")->x, 610);
  EXPECT_EQ(s.bactSpeed[9].prevX, startX) << "and back to the left";
  for (int t = 0; t < 300; ++t) {
    driver.wait(1);
    for (int b = 1; b <= Step_DT2::BACTERIA; ++b) {
      auto bact = clip("bact" + n(b));
      ASSERT_GE(bact->x, 170);
      ASSERT_LE(bact->x, 610);
      ASSERT_GE(bact->y, 150);
      ASSERT_LE(bact->y, 348);
    }
  }
}

// The syringe bursts each living bacterium it touches, counted once; the ninth wins.
TEST_F(DT2GamesTest, TheSyringeBurstsEachBacteriumOnceAndTheNinthWins) {
  readyForTheGames();
  openBacteria();
  moveTo("bact1");
  EXPECT_EQ(label("bact1"), "burst");
  const int count = step()->bactCount;
  EXPECT_GE(count, 1);
  driver.wait(6);
  EXPECT_EQ(label("bact1"), "blank") << "burst, it is gone";
  burstBacteria();
  EXPECT_TRUE(step()->isInjectionActDone);
  letGo();
  waitUntil("miniGame", "miniGameEnd", 10);
  EXPECT_EQ(label("panel2.injectionChk"), "check");
  EXPECT_GE(stops("InjGermsMovement_DT2"), 1);
  EXPECT_EQ(label("dog"), "happy");
}

TEST_F(DT2GamesTest, TheBacteriaGameClosedEarlyStartsOverFromTheStartTable) {
  readyForTheGames();
  openBacteria();
  moveTo("bact1");
  letGo();
  driver.wait(10);
  tapOn("btn_MiniGameClose");
  EXPECT_EQ(step()->bactCount, 0);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_FALSE(clip("injection1")->visible);
  for (int b = 1; b <= Step_DT2::BACTERIA; ++b) EXPECT_EQ(label("bact" + n(b)), "blank");
  tapOn("panel2.injection");
  for (int b = 1; b <= Step_DT2::BACTERIA; ++b) {
    EXPECT_EQ(frame("bact" + n(b)), 1);
    EXPECT_NEAR(clip("bact" + n(b))->x, Step_DT2::bactPosArray[std::size_t(b)].x, 20)
        << "back near its start, a tick or two on";
  }
}

}  // namespace
}  // namespace dt2_testing
