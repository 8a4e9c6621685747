// Callbacks due after the screen, the figure or the pose itself has gone.

#include <gtest/gtest.h>

#include "HeroineTest.hpp"
#include "heroine/figures/Mc_TYstandinggameplay.hpp"
#include "heroine/poses/FloorPoses.hpp"

using namespace heroine_testing;

namespace {
class LifetimeTest : public HeroineTest {};
}  // namespace

TEST_F(LifetimeTest, AScreenThatMovesTheFigureOnInItsCallbackHearsNoMoreFromTheOldPose) {
  auto screen = makeScreen(Owner::Floor);
  auto tolly = show<Mc_TYstandinggameplay>(screen);
  // Runs in the middle of the old pose's script, and so moves the figure on while that script
  // still has work to do.
  logOf(*screen).onCall = [&](const std::string&) {
    tolly->gotoAndStop("normal");
    tolly->addNewDress();
  };
  tolly->gotoAndStop("hurray");  // its callback comes last in a script that also re-dresses
  // A "hurray" left playing would report a second time by tick 28, so a single call after 40 ticks
  // shows that the old pose fell silent.
  ticks(40);
  EXPECT_EQ(logOf(*screen).calls, std::vector<std::string>{"afterHurray"});
  EXPECT_EQ(tolly->currentLabel(), "normal");
}

TEST_F(LifetimeTest, AScreenThatDropsTheFigureInItsCallbackIsSafe) {
  auto screen = makeScreen(Owner::Floor);
  auto tolly = show<Mc_TYstandinggameplay>(screen);
  // A weak pointer, so that watching the figure does not keep it alive.
  std::weak_ptr<Tolly_Dressup> watch = tolly;
  logOf(*screen).onCall = [&](const std::string&) {
    // Both the screen's hold and the test's own are given up while the pose is still inside its
    // callback.
    screen->removeChild(tolly);
    tolly.reset();
  };
  tolly->gotoAndStop("laugh");
  ticks(30);
  EXPECT_EQ(logOf(*screen).calls, std::vector<std::string>{"afterLaugh"});
  EXPECT_TRUE(watch.expired()) << "freed at the end of the tick";
}

TEST_F(LifetimeTest, AFigureTakenOffItsScreenCallsNothing) {
  auto screen = makeScreen(Owner::Floor);
  auto tolly = show<Mc_TYstandinggameplay>(screen);
  tolly->gotoAndStop("lookpet");
  // "lookpet" reports at tick 20. The figure leaves at tick 10, and the 20 ticks that follow carry
  // the pose past that frame.
  ticks(10);
  stage->addChild(tolly);  // its parent is no screen of hers any more
  ticks(20);
  EXPECT_TRUE(logOf(*screen).calls.empty());
}

TEST_F(LifetimeTest, AFigureWhoseScreenWasFreedCallsNothing) {
  auto screen = makeScreen(Owner::Floor);
  auto tolly = show<Mc_TYstandinggameplay>(screen);
  tolly->gotoAndStop("talk");
  ticks(5);
  stage->removeChild(screen);
  screen.reset();
  // Lets a tick end after the last reference is dropped; the parent is checked only then.
  ticks(1);
  EXPECT_EQ(tolly->parent(), nullptr);
  stage->addChild(tolly);
  ticks(80);
  EXPECT_EQ(tolly->currentLabel(), "talk");
  EXPECT_TRUE(tolly->intolly()) << "the pose it was left at still shows";
}

TEST_F(LifetimeTest, APoseWhoseFigureWasFreedPlaysOnAlone) {
  auto screen = makeScreen(Owner::Floor);
  auto tolly = show<Mc_TYstandinggameplay>(screen);
  tolly->gotoAndStop("phone");
  // Holding the pose itself keeps it alive once its figure is freed.
  auto pose = std::dynamic_pointer_cast<PoseClip>(tolly->intolly());
  ASSERT_TRUE(pose);
  screen->removeChild(tolly);
  tolly.reset();
  ticks(1);
  EXPECT_EQ(pose->figure(), nullptr);
  screen->addChild(pose);  // on the floor itself, with no figure between
  // Long enough to pass frame 77, where the pose would report to a floor if a figure stood between
  // them.
  ticks(80);
  EXPECT_TRUE(logOf(*screen).calls.empty()) << "a pose outside a figure reaches no screen";
  EXPECT_EQ(pose->currentFrame(), 77);
}
