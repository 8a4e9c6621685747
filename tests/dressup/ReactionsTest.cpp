// Tolly's reactions on the dress-up: the three-step idle cycle every 100 ticks at "normal",
// the asking expression after each item put on, the laugh count, the praise lines and the
// star burst.

#include <gtest/gtest.h>

#include <algorithm>

#include "dressup/DressupCues.hpp"
#include "dressup/DressupTest.hpp"
#include "heroine/Tolly_Dressup.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"

namespace dressup_testing {
namespace {

using S = SoundController_GamePlay;
using Kind = rt::SoundLogEntry::Kind;

// The tests end Tolly's poses by calling the screen's handlers, afterExp and afterLaugh, rather
// than waiting for the animations. They then compare her label, the screen's counters and the
// sound log.
class DressupReactionsTest : public DressupTest {
 protected:
  std::string pose() const { return screen->tolly()->currentLabel(); }
  // Tolly back at "normal" as a pose's end leaves her, then the ticks of one idle wait.
  void endPoseAndWait(int ticks) {
    // This has to come before the wait, because the idle count moves only while Tolly is at
    // "normal". A pose left standing would hold the cycle back.
    screen->afterExp();
    driver.wait(ticks);
  }
  // Looks through everything logged since the last clear, so a test has to clear the recorder
  // first or an older line could satisfy it.
  bool playedOneOf(std::initializer_list<int> ids) {
    return std::any_of(ids.begin(), ids.end(),
                       [this](int id) { return !recorder().playsOf(assetOf(id)).empty(); });
  }
};

TEST_F(DressupReactionsTest, TheIdleCycleStepsEvery101TicksAtNormal) {
  showScreen();
  // Waits exactly IDLE_TICKS and expects no change. The single tick added below is the 101st, and
  // that one starts the reaction.
  endPoseAndWait(Dressup_GamePlay::IDLE_TICKS);
  EXPECT_EQ(pose(), "normal") << "not yet on the 100th tick";
  recorder().clear();
  driver.wait(1);
  EXPECT_EQ(pose(), "herethere");
  EXPECT_TRUE(playedOneOf({S::SOUND_GIGGLE, S::SOUND_HAHA}));

  recorder().clear();
  endPoseAndWait(Dressup_GamePlay::IDLE_TICKS + 1);
  EXPECT_EQ(pose(), "talk");
  EXPECT_TRUE(playedOneOf({S::SOUND_HELPDRESSUP, S::SOUND_WHATSHOULDIWEAR}));

  endPoseAndWait(Dressup_GamePlay::IDLE_TICKS + 1);
  EXPECT_EQ(pose(), "wrong");
  // The count returns to 0 on the third step, which is why the fourth wait shows "herethere"
  // again.
  EXPECT_EQ(screen->expCount, 0) << "the cycle starts again";

  endPoseAndWait(Dressup_GamePlay::IDLE_TICKS + 1);
  EXPECT_EQ(pose(), "herethere");
}

TEST_F(DressupReactionsTest, AHeldToolsPoseKeepsTheCycleWaiting) {
  putOn(wearing("null", "null", "null", "tool8"));
  showScreen();
  ASSERT_EQ(pose(), "tool8");
  // Three full waits make 303 ticks, enough for a whole cycle if the tool's pose did not hold it.
  driver.wait(3 * (Dressup_GamePlay::IDLE_TICKS + 1));
  EXPECT_EQ(pose(), "tool8");
  EXPECT_EQ(screen->expCount, 0);
}

TEST_F(DressupReactionsTest, RandomAfterStepTwoDoesNotResetTheCycle) {
  showScreen();
  // Two waits bring the cycle past "herethere" and "talk". If Random reset the count, the wait
  // after it would end in "herethere" instead of "wrong".
  endPoseAndWait(Dressup_GamePlay::IDLE_TICKS + 1);
  endPoseAndWait(Dressup_GamePlay::IDLE_TICKS + 1);
  ASSERT_EQ(pose(), "talk");
  driver.tap("btnRandom");
  endPoseAndWait(Dressup_GamePlay::IDLE_TICKS + 1);
  EXPECT_EQ(pose(), "wrong");
}

TEST_F(DressupReactionsTest, NoIdleReactionWhileIsWaitIsClear) {
  showScreen();
  screen->isWait = false;
  endPoseAndWait(2 * (Dressup_GamePlay::IDLE_TICKS + 1));
  EXPECT_EQ(pose(), "normal");
}

TEST_F(DressupReactionsTest, TheSecondAskingLineStopsTheFirstAndThePoseStartsOver) {
  showScreen();
  openCategory("doccapIcon");
  dragOntoTolly("cap1");
  // Kept in a copy because the second drop overwrites prevSound with its own line.
  const std::string first = screen->prevSound;
  ASSERT_EQ(pose(), "talk1");
  // Lets the first asking pose run on for a few ticks, so that a frame of 2 or lower after the
  // second drop shows a restart.
  driver.wait(3);
  recorder().clear();
  dragOntoTolly("cap2");
  // This local hides the fixture's pose() for the rest of the test. It is the clip inside Tolly,
  // whose frame tells how far the pose has played, while her own label names only the pose.
  auto pose = std::dynamic_pointer_cast<rt::Clip>(screen->tolly()->intolly());
  EXPECT_LE(pose->currentFrame(), 2) << "the asking pose started again";
  // The first line is stopped before the second plays.
  const auto& log = recorder().log;
  const std::string firstSound = assetOf(*dressup::playedSound(first));
  const std::string secondSound = assetOf(*dressup::playedSound(screen->prevSound));
  auto stop = std::find_if(log.begin(), log.end(), [&](const rt::SoundLogEntry& e) {
    return e.kind == Kind::Stop && e.sound == firstSound;
  });
  ASSERT_NE(stop, log.end()) << first << " was not stopped";
  // The search starts at the stop, not at the beginning of the log, so only a play after it
  // counts. This also holds when both drops pick the same line, since the first play lies before
  // the stop or was cleared away.
  EXPECT_NE(std::find_if(stop, log.end(),
                         [&](const rt::SoundLogEntry& e) {
                           return e.kind == Kind::Play && e.sound == secondSound;
                         }),
            log.end())
      << screen->prevSound << " plays after the stop";
}

TEST_F(DressupReactionsTest, TheLaughEndsOnItsSecondLoopUnlessTheScreenIsLeaving) {
  showScreen();
  screen->tolly()->gotoAndStop("wrong");
  // The first call only counts the loop, and the second returns Tolly to "normal" and sets
  // laughCount back to 0. With endGame set, as below, two calls leave the pose standing.
  screen->afterLaugh();
  EXPECT_EQ(pose(), "wrong");
  screen->afterLaugh();
  EXPECT_EQ(pose(), "normal");
  EXPECT_EQ(screen->laughCount, 0);

  screen->endGame = true;
  screen->tolly()->gotoAndStop("wrong");
  screen->afterLaugh();
  screen->afterLaugh();
  EXPECT_EQ(pose(), "wrong");
}

TEST_F(DressupReactionsTest, APraiseIsOneOfSixLines) {
  showScreen();
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    stage->services().random.reseed(seed);
    recorder().clear();
    screen->playRandomHappySound();
    // Exactly one sound per call. The log is cleared for each seed, so the count does not add up
    // over the loop.
    ASSERT_EQ(recorder().count(Kind::Play), 1);
    EXPECT_TRUE(playedOneOf({S::SOUND_AWESOME, S::SOUND_HDIAG1, S::SOUND_SUPERB,
                             S::SOUND_GREATCHOICE, S::SOUND_FABULOUS, S::SOUND_FANTASTIC}));
  }
}

TEST_F(DressupReactionsTest, ADropThatCountsBurstsAStarOnTolly) {
  showScreen();
  openCategory("mmaskIcon");
  // Cleared after the category is open, so that the single star sound can only come from the drop.
  recorder().clear();
  dragOntoTolly("mask3");
  EXPECT_EQ(recorder().playsOf(assetOf(S::SOUND_STAR)).size(), 1u);
  auto star = clip("starMc");
  EXPECT_GT(star->currentFrame(), 1);
  // The burst is moved to Tolly's own position, so the test compares coordinates with her and uses
  // no fixed numbers.
  EXPECT_EQ(star->x, screen->tolly()->x);
  EXPECT_EQ(star->y, screen->tolly()->y);
}

}  // namespace
}  // namespace dressup_testing
