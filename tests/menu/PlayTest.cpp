// Play: the title freezes, the curtain closes, and its end asks the shell for the hub.

#include <gtest/gtest.h>

#include "menu/MenuTest.hpp"
#include "menu/curtain/CurtainScreen_ClinovaIAP.hpp"

namespace menu_testing {
namespace {

using Kind = rt::SoundLogEntry::Kind;

TEST_F(MenuTest, PlayClosesTheCurtainAndAsksTheShellForTheHub) {
  showSkippedMenu();
  std::weak_ptr<ClinovaIAP> oldMenu = menu();
  std::weak_ptr<Welcome_ClinovaIAP> oldTitle = welcome();
  recorder().clear();

  driver.tap("BtnPlay");

  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_EQ(SWCClass::GameState, "gamePlay");
  EXPECT_EQ(HubStandIn::visits, 1);
  EXPECT_TRUE(oldMenu.expired()) << "the menu is released once the tick is over";
  EXPECT_TRUE(oldTitle.expired());
  // The click sounds after the curtain has started, then the menu's sounds all stop.
  ASSERT_EQ(plays(kClick), 1);
  EXPECT_EQ(recorder().count(Kind::StopAll), 1);
  EXPECT_FALSE(recorder().isPlaying(kMusic));
  EXPECT_FALSE(ClinovaIAP::statics.Paused);
}

TEST_F(MenuTest, PlayFreezesTheTitleAndClosesTheCurtainFromFrame2) {
  showSkippedMenu();
  auto m = menu();
  auto title = welcome();
  // Play as the title screen hears it, without the tick that follows.
  m->createCurtainScreen();
  title->remove();
  ASSERT_TRUE(m->curtain);
  EXPECT_EQ(m->GameState_Game, "game");
  auto curtainMc = m->curtain->childAs<rt::Clip>("curtainMc");
  EXPECT_EQ(curtainMc->currentFrame(), 2);
  EXPECT_TRUE(curtainMc->isPlaying());
  EXPECT_EQ(m->getChildIndex(m->curtain.get()), m->numChildren() - 1) << "the curtain lies on top";
  EXPECT_FALSE(title->clip("ambulance")->isPlaying()) << "every clip of the title stops";
  EXPECT_FALSE(title->hasEventListener(rt::MouseEvent::CLICK));
  driver.wait(1);
  EXPECT_EQ(shown(), "GamePlay");
}

TEST_F(MenuTest, BackKeyWhileTheCurtainClosesDoesNothingAndNoUnpauseFollows) {
  showSkippedMenu();
  recorder().clear();
  const auto play = driver.centerOf("BtnPlay");
  driver.press(play);
  // The release and the back key in the same tick: the key arrives with the curtain closing.
  stage->pointerUp(play.x, play.y);
  stage->keyDown(rt::Key::BACK);
  driver.wait(1);

  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_FALSE(dialogs().hasOpenQuestion()) << "no exit question";
  EXPECT_TRUE(entries(kMusic, Kind::Volume).empty()) << "no unpause restored any volume";
  EXPECT_FALSE(stage->application().exitRequested());
}

}  // namespace
}  // namespace menu_testing
