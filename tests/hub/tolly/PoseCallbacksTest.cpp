// How Tolly's floor poses end and her idle life: the loops of eating and cheering, the six
// idle expressions with a held tool, and a pose that reports to a floor already taken down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/tolly/TollyFloorTest.hpp"

namespace floor_testing {
namespace {

// Calls the floor's end-of-pose reports and idle steps directly, setting the counters by hand, so
// that each turn of a loop or cycle can be checked on its own.
class PoseCallbacksTest : public TollyFloorTest {};

TEST_F(PoseCallbacksTest, EatingAndCheeringRunTheirLoopsBeforeTollyIsFree) {
  struct Case {
    const char* pose;
    void (Step_GamePlay::*report)();
    int loops;
  };
  // The figure is the number of reports needed to free her. For "eat" the first report leaves her
  // busy and the second ends it; for "hurray" five leave her busy and the sixth ends it.
  for (const Case& c :
       {Case{"eat", &Step_GamePlay::afterEat, 2}, Case{"hurray", &Step_GamePlay::afterHurray, 6}}) {
    showTollyAtDesk();
    floor->busy = true;
    floor->tollyTo(c.pose);
    // Moves the burger off its first frame, so that finding it on frame 1 at the end shows that
    // the last report put it back.
    clip("burger")->gotoAndStop("blank");
    for (int loop = 1; loop < c.loops; ++loop) {
      (*floor.*c.report)();
      EXPECT_TRUE(floor->busy) << c.pose << " loop " << loop;
      EXPECT_EQ(pose(), c.pose);
    }
    (*floor.*c.report)();
    EXPECT_FALSE(floor->busy) << c.pose;
    EXPECT_EQ(pose(), "normal") << c.pose;
    if (std::string(c.pose) == "eat") {
      EXPECT_EQ(frameOf("burger"), 1) << "the burger is back on its plate";
    }
  }
}

TEST_F(PoseCallbacksTest, TheIdleExpressionsComeInTurnAndTheSixthShowsTheHeldTool) {
  struct Case {
    const char* tool;
    std::vector<std::string> poses;
  };
  // Odd steps talk; even steps show herethere, lookpet, then the held tool, or herethere again
  // with empty hands. The seventh entry shows the cycle starting over.
  for (const Case& c :
       {Case{"null", {"talk", "herethere", "talk", "lookpet", "talk", "herethere", "talk"}},
        Case{"tool8", {"talk", "herethere", "talk", "lookpet", "talk", "tool8", "talk"}}}) {
    showTollyAtDesk();
    GamePlay::statics.currentTool = c.tool;
    for (std::size_t step = 0; step < c.poses.size(); ++step) {
      // 100 makes the expression due on the very next call.
      floor->tolly().responseTime = 100;
      floor->tolly().vezuReaction();
      EXPECT_EQ(pose(), c.poses[step]) << c.tool << " step " << step + 1;
      if (c.poses[step] == c.tool) {
        EXPECT_FALSE(floor->child(c.tool)->visible) << "she holds it in her pose";
      }
      // The cycle moves on only out of "normal", so each step has to return there first.
      floor->tollyTo("normal");
    }
    // Out of "normal" the cycle only waits.
    floor->tollyTo("phone");
    floor->tolly().responseTime = 100;
    floor->tolly().vezuReaction();
    EXPECT_EQ(pose(), "phone");
    EXPECT_EQ(floor->tolly().responseTime, 1);
  }
  // The statics outlive this test's floor; a tool left set here would carry over into tests run
  // later in the same process.
  GamePlay::statics.currentTool = "null";
}

TEST_F(PoseCallbacksTest, EveryIdleExpressionIsHeardWithALineOfItsKind) {
  using S = SoundController_GamePlay;
  auto assetOf = [](int id) { return std::string(S::SOUND_TABLE[id].assetClass); };
  const std::vector<int> talkLines{S::SOUND_DIAG1, S::SOUND_DIAG2, S::SOUND_DIAG3, S::SOUND_DIAG4,
                                   S::SOUND_DIAG5};
  const std::vector<int> watchLines{S::SOUND_GIGGLE, S::SOUND_HAHA};
  showTollyAtDesk();
  for (int step = 1; step <= 6; ++step) {
    recorder().clear();
    floor->tolly().responseTime = 100;
    floor->tolly().vezuReaction();
    // Any line of the right kind will do, so the plays of the whole list are added up, and the sum
    // must be exactly one.
    const auto& lines = pose() == "talk" ? talkLines : watchLines;
    int heard = 0;
    for (int id : lines) heard += plays(assetOf(id));
    EXPECT_EQ(heard, 1) << "step " << step << " in " << pose();
    floor->tollyTo("normal");
  }
}

TEST_F(PoseCallbacksTest, AHeldToolLiesOnTheFloorWhileTollyShowsAnotherPose) {
  showTollyAtDesk();
  GamePlay::statics.currentTool = "tool9";
  // Hidden beforehand, so that seeing it afterwards is the work of the single vezuReaction call.
  floor->child("tool9")->visible = false;
  floor->tolly().vezuReaction();
  EXPECT_TRUE(floor->child("tool9")->visible);
  GamePlay::statics.currentTool = "null";
}

TEST_F(PoseCallbacksTest, BackOnTheFloorAHeldToolIsInHerHandsNotAlsoOnTheFloor) {
  for (const char* tool : {"tool6", "tool8", "tool10"}) {
    GamePlay::statics.currentTool = tool;
    GamePlay::statics.isGameStart = true;
    GamePlay::statics.isNewDay = false;
    showFloor(2);
    floor->afterCurtainOpen();
    driver.wait(2);
    ASSERT_EQ(pose(), tool);
    EXPECT_FALSE(floor->child(tool)->visible) << tool << " shows once, in her pose";
  }
  GamePlay::statics.currentTool = "null";
}

TEST_F(PoseCallbacksTest, ALaughEndingAfterTheFloorIsGoneOpensNothing) {
  showTollyAtDesk();
  floor->canClick = true;
  tap("tolly1");
  ASSERT_EQ(pose(), "laugh");
  // This extra reference keeps the floor object alive once the hub has dropped it, so the late
  // calls below reach a valid object.
  auto held = floor;
  takeFloorDown();
  driver.wait(100);
  // Reported twice, since a laugh may take more than one loop to end; neither report may count or
  // bring on the curtain.
  held->afterLaugh();
  held->afterLaugh();
  EXPECT_FALSE(hub->curtain) << "no curtain closes over the hub";
  EXPECT_EQ(held->tolly().laughCount, 0);
}

}  // namespace
}  // namespace floor_testing
