// Going to the background and coming back.

#include <gtest/gtest.h>

#include "menu/MenuTest.hpp"

namespace menu_testing {
namespace {

// Going to the background sets Paused and silences music and effects, yet the game state stays
// "menu" and no pause panel comes up.
TEST_F(MenuTest, BackgroundPausesAndMutesWithoutAPanel) {
  showSkippedMenu();
  driver.deactivate();
  EXPECT_TRUE(ClinovaIAP::statics.Paused);
  EXPECT_FALSE(menu()->pauseScreenShown());
  EXPECT_EQ(menu()->GameState_Game, "menu");
  EXPECT_DOUBLE_EQ(lastVolume(kMusic), 0);
  EXPECT_DOUBLE_EQ(ClinovaIAP::statics.soundController->_soundTransform.volume, 0);
}

TEST_F(MenuTest, ReturnBringsTheVolumesBackForEachSwitchThatIsOnAndKeepsThePause) {
  // Set before the menu is shown: this switch turns off the effects only, so on return the music
  // is back at 0.8 * 0.3 = 0.24 while the effects stay at 0.
  SWCClass::soundOffMain = true;
  showSkippedMenu();
  driver.deactivate();
  driver.activate();
  EXPECT_TRUE(stage->application().keepAwake);
  EXPECT_TRUE(ClinovaIAP::statics.Paused);
  EXPECT_DOUBLE_EQ(lastVolume(kMusic), 0.8 * 0.3);
  EXPECT_DOUBLE_EQ(ClinovaIAP::statics.soundController->_soundTransform.volume, 0)
      << "effects stay off";
}

// The hub's home() raises the panel first; with it up, activation must not restore either volume.
TEST_F(MenuTest, ReturnWhileThePanelIsUpStaysSilent) {
  showHub();
  dynamic_cast<HubStandIn&>(*shell->loadedObject).home();
  ASSERT_TRUE(menu()->pauseScreenShown());
  driver.deactivate();
  driver.activate();
  EXPECT_DOUBLE_EQ(lastVolume(kMusic), 0);
  EXPECT_DOUBLE_EQ(ClinovaIAP::statics.soundController->_soundTransform.volume, 0);
  EXPECT_TRUE(menu()->pauseScreenShown());
}

TEST_F(MenuTest, RemovedMenuHearsNoActivation) {
  showHub();
  // Drops whatever was played on the way to the hub, so the checks below count only sounds caused
  // by leaving and returning.
  recorder().clear();
  driver.deactivate();
  driver.activate();
  EXPECT_TRUE(recorder().playedNames().empty());
  EXPECT_EQ(plays(kMusic), 0);
  EXPECT_FALSE(ClinovaIAP::statics.Paused);
}

}  // namespace
}  // namespace menu_testing
