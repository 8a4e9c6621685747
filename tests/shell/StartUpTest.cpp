// Start-up: the constructor's effects, the logo intro, the preloader and Start.
#include <gtest/gtest.h>

#include "GameURL/URLHandler.hpp"
#include "shell/ShellTest.hpp"
#include "shell/clips/Mc_Logo_Intro_Animation_91.hpp"
#include "shell/clips/Snaz_preloader_BarDisplay_sg_gfxprecopy_75.hpp"

namespace shell_testing {
namespace {

using StartUp = ShellTest;

// The path may name nested clips with dots, as in "mc2.bar1".
std::shared_ptr<rt::Clip> clipAt(rt::Container& c, const char* path) {
  return c.childAs<rt::Clip>(path);
}

// The statics are set to other values first; otherwise the checks could pass on values left at
// their defaults, without the start having reset anything.
TEST_F(StartUp, TheConstructorLeavesTheRunStateAtItsStartValues) {
  SWCClass::GameState = "treatment";
  SWCClass::canBackApp = false;
  SWCClass::ycathappy = true;
  SWCClass::clockheartCollected = 3;
  startShell();
  EXPECT_EQ(SWCClass::GameState, "menu");
  EXPECT_TRUE(SWCClass::canBackApp);
  EXPECT_FALSE(SWCClass::musicOffMain);
  EXPECT_FALSE(SWCClass::soundOffMain);
  EXPECT_FALSE(SWCClass::isHome);
  EXPECT_FALSE(SWCClass::isClockMode);
  EXPECT_FALSE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::ycathappy);
  EXPECT_EQ(SWCClass::clockheartCollected, 0);
  EXPECT_FALSE(SWCClass::isHandleDeactive);
  EXPECT_FALSE(shell->isLoaded);
  EXPECT_EQ(shell->loadedObject, nullptr);
  EXPECT_EQ(gtext(), "isandroid");
  EXPECT_FALSE(shell->gtext->visible) << "a debug text is never shown to a player";
  ASSERT_NE(SWCClass::soundController, nullptr);
  EXPECT_DOUBLE_EQ(SWCClass::soundController->_soundTransform.volume, 0.6);
}

TEST_F(StartUp, ReportsTheOneScreenView) {
  startShell();
  EXPECT_TRUE(analytics().started());
  // Comparing the whole list also rules out a second report.
  EXPECT_EQ(analytics().views(), std::vector<std::string>{"PawmendIAPP"});
}

TEST_F(StartUp, ReportsNothingWithoutTheScreenViewService) {
  // Has to come before startShell, since the report is made during the start.
  analytics().setSupported(false);
  startShell();
  EXPECT_FALSE(analytics().started());
  EXPECT_TRUE(analytics().views().empty());
}

TEST_F(StartUp, TheShellsFrameHoldsTheLogoThePreloaderTheCoverAndGtext) {
  startShell();
  std::vector<std::string> names;
  for (auto& c : shell->children()) names.push_back(c->name);
  // Children are listed in their order on the shell. The empty first name is the logo intro, which
  // is therefore fetched by index below and not by name.
  EXPECT_EQ(names, (std::vector<std::string>{"", "mc2", "bar", "curtain", "gtext"}));
  EXPECT_NE(rt::as<Mc_Logo_Intro_Animation_91>(shell->getChildAt(0)), nullptr);
  EXPECT_NE(shell->childAs<Snaz_preloader_BarDisplay_sg_gfxprecopy_75>("mc2.bar"), nullptr);
  driver.wait(1);
  EXPECT_FALSE(shell->isPlaying());
  EXPECT_EQ(curtainFrame(), 1);
}

// The intro's frame equals the ticks waited: after 130 ticks it shows frame 130 and mc2, bar and
// mc2.bar still stand on 1. The next tick reaches 131, which stops the intro and sends mc2 and bar
// to frame 2.
TEST_F(StartUp, ThePreloaderWaitsForTheLogoIntroThenPlaysFromFrameTwo) {
  startShell();
  auto logo = rt::as<rt::Clip>(shell->getChildAt(0));
  driver.wait(Mc_Logo_Intro_Animation_91::LAST_FRAME - 1);  // the logo stands on its frame 130
  EXPECT_EQ(logo->currentFrame(), Mc_Logo_Intro_Animation_91::LAST_FRAME - 1);
  EXPECT_EQ(clipAt(*shell, "mc2")->currentFrame(), 1);
  EXPECT_EQ(clipAt(*shell, "bar")->currentFrame(), 1);
  EXPECT_EQ(clipAt(*shell, "mc2.bar")->currentFrame(), 1);

  driver.wait(1);  // frame 131
  EXPECT_EQ(logo->currentFrame(), Mc_Logo_Intro_Animation_91::LAST_FRAME);
  EXPECT_FALSE(logo->isPlaying());
  EXPECT_EQ(clipAt(*shell, "mc2")->currentFrame(), 2);
  EXPECT_TRUE(clipAt(*shell, "mc2")->isPlaying());
  EXPECT_EQ(clipAt(*shell, "bar")->currentFrame(), 2);

  driver.until("mc2", "frame", "12", 20);
  // Three more ticks on the same frame show that mc2 has stopped at 12 and was not just passing,
  // while the bars inside it play on.
  driver.wait(3);
  EXPECT_EQ(clipAt(*shell, "mc2")->currentFrame(), 12);
  EXPECT_TRUE(clipAt(*shell, "mc2.bar")->isPlaying());
  EXPECT_TRUE(clipAt(*shell, "mc2.bar1")->isPlaying());

  untilStartArmed();
  // The same check for the bar: five ticks later it must still be on 50.
  driver.wait(5);
  EXPECT_EQ(clipAt(*shell, "mc2.bar")->currentFrame(), 50);
  EXPECT_FALSE(clipAt(*shell, "mc2.bar")->isPlaying());
  EXPECT_EQ(logo->currentFrame(), Mc_Logo_Intro_Animation_91::LAST_FRAME);
}

// Frame 20 is short of the 50 that arms the button, and repeated presses must not add up to a
// start or be kept for later.
TEST_F(StartUp, StartBeforeTheBarsFrameFiftyDoesNothing) {
  startShell();
  driver.until("mc2.bar", "frame", "20", 300);
  for (int i = 0; i < 3; ++i) pressStart();
  EXPECT_EQ(SWCClass::GameState, "menu");
  EXPECT_FALSE(shell->isLoaded);
  EXPECT_NE(shell->getChildByName("mc2"), nullptr);
  // Empty both when the library was never loaded and when it noted nothing since the fixture
  // cleared the logs.
  EXPECT_TRUE(moduleLog("ClinovaIAP").empty());
}

TEST_F(StartUp, StartAtFrameFiftyOpensTheTitleMenuOnceWithoutTheCover) {
  startShell();
  untilStartArmed();
  // Taken beforehand because the press removes mc2 and bar, and the release still needs the point.
  const rt::Point start = driver.centerOf("start2");
  // Press and release are sent apart so that the state between them can be checked: loading has
  // begun, but no module is shown yet.
  driver.press(start);
  // At once: the state, the load started, the preloader gone; no cover over the start.
  EXPECT_EQ(SWCClass::GameState, "welcome");
  EXPECT_TRUE(shell->isLoaded);
  EXPECT_EQ(shell->getChildByName("mc2"), nullptr);
  EXPECT_EQ(shell->getChildByName("bar"), nullptr);
  EXPECT_EQ(curtainFrame(), 1);
  EXPECT_EQ(shown(), "");
  driver.release(start);  // the file arrives in this tick
  EXPECT_EQ(shown(), "ClinovaIAP");
  // The complete log in order, so a second construction or a repeated setup call would fail here
  // too.
  EXPECT_EQ(
      moduleLog("ClinovaIAP"),
      (std::vector<std::string>{"ClinovaIAP.constructed", "ClinovaIAP.setPortal GP",
                                "ClinovaIAP.Main on the shell, alone", "ClinovaIAP.isHome false"}));
  // The module is the last child, which puts it above the cover and gtext.
  EXPECT_EQ(shell->getChildAt(shell->numChildren() - 1), shell->loadedObject);
  EXPECT_EQ(curtainFrame(), 1);
  EXPECT_EQ(gtext(), "isandroid");
  EXPECT_EQ(shell->numChildren(),
            4);  // logo intro, cover, gtext, title menu: the preloader never comes back
}

// The button stays armed once the bar has stopped, not just on the tick that reaches frame 50.
TEST_F(StartUp, StartWellAfterFrameFiftyStillWorks) {
  startShell();
  untilStartArmed();
  driver.wait(100);
  pressStart();
  EXPECT_EQ(shown(), "ClinovaIAP");
}

// Start finds the shell by going up two parents from the bar. The bar is already at frame 50 when
// it is moved, so its place is the one thing that keeps the press from working.
TEST_F(StartUp, StartDoesNothingWhenTheBarIsNotTwoLevelsBelowTheShell) {
  startShell();
  untilStartArmed();
  auto bar = shell->childAs<Snaz_preloader_BarDisplay_sg_gfxprecopy_75>("mc2.bar");
  // Adding it here takes it out of mc2, while start2 stays on the shell and can still be tapped.
  stage->addChild(bar);  // now a child of the stage, whose parent is nothing
  driver.tap("start2");
  EXPECT_EQ(SWCClass::GameState, "menu");
  EXPECT_FALSE(shell->isLoaded);
}

TEST_F(StartUp, TheLogoButtonsOpenTheMakersSite) {
  startShell();
  untilStartArmed();
  driver.tap("logo");
  driver.tap("title");
  ASSERT_EQ(urls().requests().size(), 2u);
  // Requests are kept in the order of the taps: 0 is the logo, 1 the title. Both go to one
  // address, but the title asks for a new window.
  EXPECT_EQ(urls().requests()[0].url, urls().requests()[1].url);
  EXPECT_EQ(urls().requests()[0].url, URLHandler::siteURL) << "the catalogue's one maker site";
  EXPECT_FALSE(urls().requests()[0].newWindow);
  EXPECT_TRUE(urls().requests()[1].newWindow);
  EXPECT_EQ(SWCClass::GameState, "menu");  // the game stays where it is
}

TEST_F(StartUp, TheShellsOwnClassesServeOverAModulesClassOfTheSameName) {
  startShell();
  toTitleMenu();
  // Loads TT1 directly from the title menu, without going through the hub.
  shell->loadRequiredGame("turtletreatment1");  // TT1's library also defines "Symbol105_8"
  driver.wait(1);
  ASSERT_EQ(shown(), "TT1");
  // Asked for by name once both definitions exist, so the result shows which one the stage's class
  // table serves.
  auto made = stage->classes().create("Symbol105_8");
  ASSERT_NE(made, nullptr);
  // The demangled name includes any namespace, so a class of that name inside one would not match.
  EXPECT_EQ(classOf(*made), "Symbol105_8");
}

}  // namespace
}  // namespace shell_testing
