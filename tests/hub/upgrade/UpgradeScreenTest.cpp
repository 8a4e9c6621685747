// The upgrade screen on the real shell and hub: opened by a cure landing on a threshold and
// left by its back button (or the back key) to a floor that works, the improvements as the hub
// has them, the heart bar, Tolly's idle cycle, and a removed screen doing nothing.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "heroine/Tolly_Dressup.hpp"
#include "hub/HubTest.hpp"
#include "hub/day/UpgradeTable.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/upgrade/UpgradeScreen_GamePlay.hpp"
#include "rt/text_field.hpp"

namespace hub_testing {
namespace {

auto& S = GamePlay::statics;
constexpr int kCurtainOpens = 5;  // ticks from "curtainopen" to its frame 10

std::string asset(int sound) {
  return std::string(Sounds::SOUND_TABLE[std::size_t(sound)].assetClass);
}

class UpgradeScreenTest : public HubTest {
 protected:
  // The floor of a game under way, its welcome long over.
  void openFloor() {
    S.isGameStart = true;
    S.maxPatients = S.totalPatients = 1;
    openHub();
    driver.wait(2);
    ASSERT_TRUE(hub()->step);
  }
  std::shared_ptr<UpgradeScreen_GamePlay> screen() const { return hub()->upgradeScreen; }
  std::shared_ptr<rt::Clip> clip(const std::string& path) const {
    return screen()->childAs<rt::Clip>(path);
  }
  std::string labelOf(const std::string& path) const {
    auto c = clip(path);
    return c ? c->currentLabel() : "(missing)";
  }
  std::string textOf(const std::string& path) const {
    auto t = screen()->childAs<rt::TextField>(path);
    return t ? t->text : "(missing)";
  }
  std::string tollyPose() const { return screen()->tolly()->currentLabel(); }
  int plays(int sound) { return recorder().count(rt::SoundLogEntry::Kind::Play, asset(sound)); }
  // The hub's own entry, as at a threshold, then `ticks` ticks.
  void visit(int ticks = kCurtainOpens + 1) {
    hub()->createUpgradeScreen();
    ASSERT_TRUE(screen());
    driver.wait(ticks);
  }
  // The back key: straight to the floor.
  void leave() {
    driver.back();
    ASSERT_TRUE(hub()->step);
    driver.wait(2);
  }
};

TEST_F(UpgradeScreenTest, ACureLandingOnAThresholdOpensItAndTheBackButtonLeavesToAWorkingFloor) {
  openFloor();
  // A total passing over the threshold keeps the floor; one on it opens the upgrades at once.
  for (int hearts : {36, 35}) {
    S.heartCollected = hearts;
    hub()->step->day().checkTarget();
  }
  ASSERT_TRUE(screen());
  EXPECT_FALSE(hub()->step) << "the floor is taken down";
  EXPECT_EQ(hub()->GameState_Lobby, "upgradeScreen");
  EXPECT_TRUE(S.isUpgradeScreenOn);
  driver.wait(kCurtainOpens + 1);

  recorder().clear();
  driver.tap("btnBack");
  EXPECT_EQ(plays(Sounds::SOUND_CLICK), 1);
  EXPECT_FALSE(S.isUpgradeScreenOn);
  closeCurtain();
  ASSERT_TRUE(hub()->step);
  EXPECT_FALSE(screen());
  EXPECT_EQ(hub()->GameState_Lobby, "menu");
  EXPECT_FALSE(S.isGamePlayScreen);

  // The floor answers: its heart bar opens the upgrades through the curtain.
  driver.wait(20);
  driver.tap("hud");
  closeCurtain();
  EXPECT_TRUE(screen());
}

// The whole way: a pet comes back cured, is paid its heart, cheers and waves, and when its
// heart reaches the bar the total is 35: the upgrades open from inside the floor's own heart
// clip, the day going on.
TEST_F(UpgradeScreenTest, ACuredPetsHeartThatBringsTheTotalOntoAThresholdOpensTheUpgrades) {
  S.currentLevel = 2;
  S.isGameStart = true;
  S.maxPatients = S.totalPatients = 2;
  openHub();
  driver.wait(2);
  hub()->step->day().afterDoorOpen();  // the day's two pets take their seats
  ASSERT_TRUE(S.patient["ycat"].Present);

  S.heartCollected = 34;
  S.patient["ycat"].happy = true;
  SWCClass::clockheartCollected = 1;
  hub()->startGame();  // the floor rebuilt, as after the lift's ride down
  for (int i = 0; i < 400 && !screen(); ++i) driver.wait(1);
  ASSERT_TRUE(screen()) << "the heart's end did not open the upgrades";
  EXPECT_EQ(S.heartCollected, 35);
  EXPECT_FALSE(hub()->step);
  driver.wait(kCurtainOpens + 1);
  EXPECT_GT(clip("snow")->currentFrame(), 1) << "earned at 35 on the floor, its unlock runs";
  EXPECT_EQ(textOf("hud.heartTxt"), "35");
  EXPECT_EQ(SWCClass::clockheartCollected, 0) << "the heart was paid out";
}

// The back key while the back button's curtain closes goes to the floor at once; the floor's
// pending request is then answered, so the heart bar's next visit shows the upgrades.
TEST_F(UpgradeScreenTest, TheBackKeyAfterTheBackButtonLeavesNoRequestForTheFloorBehind) {
  openFloor();
  visit();
  driver.tap("btnBack");
  driver.wait(1);
  driver.back();
  ASSERT_TRUE(hub()->step);
  EXPECT_FALSE(screen());
  driver.wait(20);
  driver.tap("hud");
  closeCurtain();
  EXPECT_TRUE(screen()) << "the heart bar opened the floor again";
}

TEST_F(UpgradeScreenTest, EachEarnedImprovementPlaysItsUnlockOnceAndThenRestsUpdated) {
  openFloor();
  for (const auto& row : day::UPGRADE_TABLE) {
    const std::string item(row.item);
    SCOPED_TRACE(item);
    hub()->isFreePer = {};
    hub()->isPlay = {};
    hub()->isFreePer[item] = true;
    recorder().clear();
    visit(1);
    EXPECT_EQ(clip(item)->currentFrame(), 2);
    EXPECT_TRUE(clip(item)->isPlaying());
    EXPECT_TRUE(hub()->isPlay[item]);
    EXPECT_EQ(plays(Sounds::SOUND_UPDIAG1), 1);
    EXPECT_EQ(tollyPose(), "talk1");
    EXPECT_EQ(labelOf(item + "Smily"), "free");
    EXPECT_EQ(labelOf("barline"), item);
    for (const auto& other : day::UPGRADE_TABLE) {
      if (other.item == row.item) continue;
      EXPECT_EQ(clip(std::string(other.item))->currentFrame(), 1) << other.item;
      EXPECT_EQ(textOf(std::string(other.item) + "Smily.smilyTxt"), std::to_string(other.threshold))
          << other.item;
    }
    driver.wait(20);
    EXPECT_EQ(labelOf(item), "updated");
    EXPECT_FALSE(clip(item)->isPlaying());
    EXPECT_EQ(tollyPose(), "talk1") << "the curtain's line does not talk over the unlock";
    leave();

    // The next visit shows it at rest, with no line about it.
    recorder().clear();
    visit(1);
    EXPECT_EQ(labelOf(item), "updated");
    EXPECT_EQ(plays(Sounds::SOUND_UPDIAG1), 0);
    leave();
  }
}

TEST_F(UpgradeScreenTest, TheMarkOverTheBarStandsAtTheHighestImprovementEarned) {
  openFloor();
  for (const char* item : {"dustbin", "mobile", "phone"}) hub()->isFreePer[item] = true;
  visit(1);
  EXPECT_EQ(labelOf("barline"), "phone");
  for (const char* item : {"dustbin", "mobile", "phone"})
    EXPECT_EQ(labelOf(std::string(item) + "Smily"), "free");
  EXPECT_EQ(textOf("acSmily.smilyTxt"), "120");
}

// Snow and rain keep their played flag only in the hub instance; the props' flags are saved.
TEST_F(UpgradeScreenTest, AfterTheHubIsLoadedAgainOnlyTheWeatherUnlocksPlayAgain) {
  openFloor();
  for (const char* item : {"dustbin", "snow", "rain"}) hub()->isFreePer[item] = true;
  visit();
  driver.tap("btnBack");
  closeCurtain();
  ASSERT_TRUE(hub()->step);  // the floor's start saves the game

  newRun();
  openFloor();
  visit(1);
  EXPECT_EQ(labelOf("dustbin"), "updated");
  EXPECT_EQ(clip("snow")->currentFrame(), 2);
  EXPECT_EQ(clip("rain")->currentFrame(), 2);
}

TEST_F(UpgradeScreenTest, TheHeartBarShowsTheTotalAndTheStoredBarFrameOrMaxAbove180) {
  struct Case {
    int hearts, barFrame;
    std::string text;
    int shownFrame;
  };
  openFloor();
  for (const Case& c : {Case{0, 0, "0", 1}, Case{42, 40, "42", 40}, Case{180, 180, "180", 180},
                        Case{181, 181, "MAX", 181}, Case{400, 181, "MAX", 181}}) {
    SCOPED_TRACE(c.hearts);
    S.heartCollected = c.hearts;
    S.currentBarFrame = c.barFrame;
    visit(1);
    EXPECT_EQ(textOf("hud.heartTxt"), c.text);
    EXPECT_EQ(clip("hud.smilybar")->currentFrame(), c.shownFrame);
    if (c.text == "MAX") {
      EXPECT_EQ(labelOf("hud.smilybar"), "end");
    }
    leave();
  }
}

TEST_F(UpgradeScreenTest, TollyTalksWhenTheCurtainOpensThenWatchesAndTalksInTurnEvery100Ticks) {
  openFloor();
  hub()->createUpgradeScreen();
  const std::set<std::string> lines{asset(Sounds::SOUND_LOTSOFSTUFF),
                                    asset(Sounds::SOUND_IWANTTHIS), asset(Sounds::SOUND_GIGGLE)};
  std::vector<std::string> heard;
  std::vector<std::string> poses;
  recorder().clear();
  for (int tick = 0; tick < 4 * UpgradeScreen_GamePlay::IDLE_TICKS + 20; ++tick) {
    driver.wait(1);
    bool spoke = false;
    for (const auto& name : recorder().playedNames()) {
      if (!lines.count(name)) continue;
      heard.push_back(name);
      spoke = true;
    }
    if (spoke) poses.push_back(tollyPose());
    recorder().clear();
  }
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[0], asset(Sounds::SOUND_LOTSOFSTUFF));
  EXPECT_EQ(heard[1], asset(Sounds::SOUND_GIGGLE));
  EXPECT_NE(heard[2], asset(Sounds::SOUND_GIGGLE));
  EXPECT_EQ(heard[3], asset(Sounds::SOUND_GIGGLE));
  EXPECT_NE(heard[4], asset(Sounds::SOUND_GIGGLE));
  EXPECT_EQ(poses, (std::vector<std::string>{"talk", "watch", "talk", "watch", "talk"}));
  driver.wait(60);
  EXPECT_EQ(tollyPose(), "normal") << "every pose reports its end";
}

// The back button removes the screen but leaves it under the hub's closing curtain, where its
// clips go on: nothing of it may act then.
TEST_F(UpgradeScreenTest, ARemovedScreenDoesNothingWhenItsCurtainOpensOrAPoseEnds) {
  openFloor();
  visit(2);  // its curtain still opening
  screen()->remove();
  hub()->isFreePer["dustbin"] = true;
  recorder().clear();
  driver.wait(20);
  EXPECT_EQ(recorder().count(rt::SoundLogEntry::Kind::Play), 0);
  EXPECT_EQ(tollyPose(), "normal");
  EXPECT_EQ(clip("dustbin")->currentFrame(), 1) << "no refresh after removal";
  leave();

  hub()->isFreePer["dustbin"] = false;
  visit();
  ASSERT_EQ(tollyPose(), "talk");  // her pose runs to its end for some 40 ticks yet
  screen()->remove();
  driver.wait(60);
  EXPECT_EQ(tollyPose(), "talk") << "the pose's end called the removed screen";
  driver.tap("btnBack");
  EXPECT_FALSE(S.isGamePlayScreen) << "a removed screen hears no click";
}

}  // namespace
}  // namespace hub_testing
