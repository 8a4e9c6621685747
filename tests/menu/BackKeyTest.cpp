// The back key on the title menu, by the menu's state; the shell's unpause follows except while
// the curtain closes (PlayTest).

#include <gtest/gtest.h>

#include "menu/MenuTest.hpp"

namespace menu_testing {
namespace {

TEST_F(MenuTest, BackOnThePlainTitleAsksWhetherToExitAndUnpauses) {
  showSkippedMenu();
  // Set by hand so that the false checked below can only come from the unpause that follows the
  // key; otherwise the check would pass on a flag that was never raised.
  ClinovaIAP::statics.Paused = true;  // as after a visit to the background
  driver.back();
  ASSERT_TRUE(dialogs().hasOpenQuestion());
  EXPECT_EQ(dialogs().openQuestion().title, "Do you realy want to exit?");
  EXPECT_FALSE(ClinovaIAP::statics.Paused) << "the shell's unpause followed";
  EXPECT_DOUBLE_EQ(lastVolume(kMusic), 0.8 * 0.3);
  driver.answer("NO!");
  EXPECT_FALSE(stage->application().exitRequested());
  EXPECT_EQ(menu()->GameState_Game, "menu");
  EXPECT_TRUE(welcome()->buttonsOut()) << "the title as it was";
}

TEST_F(MenuTest, BackOnRateUsClosesIt) {
  showSkippedMenu();
  driver.tap("BtnRate");
  // Taken once the rate-us screen is up, so the extra play counted below belongs to its closing
  // alone.
  const int musicPlays = plays(kMusic);
  driver.back();
  EXPECT_FALSE(menu()->rateus);
  EXPECT_EQ(menu()->GameState_Game, "menu");
  EXPECT_EQ(plays(kMusic), musicPlays + 1);
  EXPECT_FALSE(dialogs().hasOpenQuestion());
}

TEST_F(MenuTest, BackOnTheParentsPagesClosesThem) {
  showSkippedMenu();
  openSettings();
  driver.tap("BtnParent");
  driver.back();
  EXPECT_FALSE(menu()->parents);
  EXPECT_FALSE(ClinovaIAP::statics.isParentScreen);
  EXPECT_EQ(menu()->GameState_Game, "menu");
  EXPECT_FALSE(dialogs().hasOpenQuestion());
}

TEST_F(MenuTest, StateFollowsTheSideScreensThroughAnUnpause) {
  showSkippedMenu();
  driver.tap("BtnRate");
  // Called directly, without a back key, which would close the screen first. The state has to come
  // from the screen that is up, so the answer is "rateus" here and "parentScreen" further down,
  // not a plain "menu".
  menu()->unpauseGame();
  EXPECT_EQ(menu()->GameState_Game, "rateus");
  driver.tap("BtnClose");
  openSettings();
  driver.tap("BtnParent");
  menu()->unpauseGame();
  EXPECT_EQ(menu()->GameState_Game, "parentScreen");
}

TEST_F(MenuTest, BackKeyWithAPopupElsewhereIsLeftAlone) {
  showSkippedMenu();
  // With this flag down the menu asks nothing and the key's default action runs on to the exit
  // request. With the flag up, as in the first test, the question holds that request back.
  SWCClass::canBackApp = false;
  driver.back();
  EXPECT_FALSE(dialogs().hasOpenQuestion());
  EXPECT_TRUE(stage->application().exitRequested()) << "nobody prevented the key's default";
}

}  // namespace
}  // namespace menu_testing
