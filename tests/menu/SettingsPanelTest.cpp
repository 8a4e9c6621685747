// The settings panel: opening, closing, and the close rule for every other tap.

#include <gtest/gtest.h>

#include <functional>

#include "menu/MenuTest.hpp"
#include "menu/settings/settingsbuton_87.hpp"

namespace menu_testing {
namespace {

// One tap made while the panel is open, and whether the panel should survive it. The tap is a
// function because some cases go by name, some by point and some need two taps.
struct PanelCase {
  const char* what;
  std::function<void(rt::Driver&)> tap;
  bool staysOpen;
};

std::function<void(rt::Driver&)> tapName(const char* name) {
  // Captures the pointer, not the text, so the name must outlive the case; the string literals in
  // the table do.
  return [name](rt::Driver& d) { d.tap(name); };
}
std::function<void(rt::Driver&)> tapPoint(double x, double y) {
  return [x, y](rt::Driver& d) { d.tapAt({x, y}); };
}
// The "on" buttons show only while their switch is off.
std::function<void(rt::Driver&)> tapAfter(const char* first, const char* then) {
  // The first tap turns the switch off, which brings up the button for the second. Both must leave
  // the panel open, or the second name could not be found.
  return [first, then](rt::Driver& d) {
    d.tap(first);
    d.tap(then);
  };
}

class CloseRuleTest : public MenuTest, public testing::WithParamInterface<PanelCase> {};

TEST_P(CloseRuleTest, OpenPanelClosesOnEveryTapButItsOwnButtons) {
  showSkippedMenu();
  openSettings();
  GetParam().tap(driver);
  // Still there after the tap, since none of the cases leaves the title: rate-us and the parents'
  // pages only lie over it.
  auto panel = welcome()->settingsPanel();
  if (GetParam().staysOpen) {
    EXPECT_EQ(panel->currentFrame(), settingsbuton_87::OPEN);
  } else {
    // The panel does not shut at once: the tap moves it to its closing frames, which must run back
    // to frame 1, the closed state, within ten ticks.
    EXPECT_EQ(panel->currentFrame(), settingsbuton_87::CLOSING);
    driver.until("welcome.btn_Game.BtnSetting", "frame", "1", 10);
    EXPECT_EQ(panel->currentFrame(), settingsbuton_87::CLOSED);
  }
}

// The first eight cases are the panel's own buttons and keep it open; the rest close it, whether
// they hit another button, the panel's back or the bare sky. BtnSetting goes by point because its
// bounds include the open drop-down, so a tap by name could land elsewhere.
INSTANTIATE_TEST_SUITE_P(TappedNames, CloseRuleTest,
                         testing::Values(PanelCase{"BtnParent", tapName("BtnParent"), true},
                                         PanelCase{"BtnContact", tapName("BtnContact"), true},
                                         PanelCase{"BtnGooglePlus", tapName("BtnGooglePlus"), true},
                                         PanelCase{"BtnFacebook", tapName("BtnFacebook"), true},
                                         PanelCase{"s1", tapName("s1"), true},
                                         PanelCase{"s2", tapAfter("s1", "s2"), true},
                                         PanelCase{"s3", tapName("s3"), true},
                                         PanelCase{"s4", tapAfter("s3", "s4"), true},
                                         PanelCase{"BtnSetting", tapPoint(55, 46), false},
                                         PanelCase{"settingBtn", tapName("settingBtn"), false},
                                         PanelCase{"BtnRate", tapName("BtnRate"), false},
                                         PanelCase{"btnMoreGames", tapName("btnMoreGames"), false},
                                         PanelCase{"panelBack", tapPoint(18, 300), false},
                                         PanelCase{"sky", tapPoint(560, 220), false},
                                         PanelCase{"gameName2", tapName("gameName2"), false}),
                         [](const testing::TestParamInfo<PanelCase>& info) {
                           // Becomes part of the test's name, so each text must be unique and made
                           // of letters, digits or underscores.
                           return std::string(info.param.what);
                         });

TEST_F(MenuTest, SettingsButtonOpensAndClosesThePanel) {
  showSkippedMenu();
  auto panel = welcome()->settingsPanel();
  EXPECT_EQ(panel->currentFrame(), settingsbuton_87::CLOSED);
  EXPECT_FALSE(driver.find("s1")) << "closed, the panel shows no buttons";
  tapSettingsButton();
  EXPECT_EQ(panel->currentFrame(), settingsbuton_87::OPEN);
  EXPECT_TRUE(driver.find("BtnParent"));
  // Counted from the start of the test without clearing the log, which works because Skip makes no
  // click.
  EXPECT_EQ(plays(kClick), 1);
  tapSettingsButton();
  // This tap is both the button's own toggle and a tap that the close rule answers. Only one of
  // the two may act; if both did, the panel would close and open again.
  EXPECT_EQ(panel->currentFrame(), settingsbuton_87::CLOSING) << "closed once, not reopened";
  driver.until("welcome.btn_Game.BtnSetting", "frame", "1", 10);
  // One click for opening and one for closing.
  EXPECT_EQ(plays(kClick), 2);
}

TEST_F(MenuTest, RateWithThePanelOpenClosesItAndOpensRateUs) {
  showSkippedMenu();
  openSettings();
  driver.tap("BtnRate");
  // A single tap on Rate has two effects: the close rule starts the panel closing and the button
  // opens its screen. Neither may swallow the other.
  EXPECT_EQ(welcome()->settingsPanel()->currentFrame(), settingsbuton_87::CLOSING);
  EXPECT_TRUE(menu()->rateus);
  EXPECT_EQ(menu()->GameState_Game, "rateus");
}

TEST_F(MenuTest, CloseRuleWaitsUntilTheButtonsAreOut) {
  showMenu();
  // Frame 2 is the first of the buttons' way in; they rest at "stop", frame 10. That leaves a few
  // ticks in which the settings button can be tapped but the buttons don't count as out.
  driver.until("welcome.btn_Game", "frame", "2", 400);
  tapSettingsButton();
  // Guards the test itself: had the buttons already come to rest, the next tap would close the
  // panel for the ordinary reason.
  ASSERT_FALSE(welcome()->buttonsOut());
  driver.tapAt({560, 220});
  EXPECT_EQ(welcome()->settingsPanel()->currentFrame(), settingsbuton_87::OPEN)
      << "the buttons are still coming in";
  driver.until("welcome.btn_Game", "label", "stop", 20);
  // The same point as before with the opposite result, so only the buttons' state can have made
  // the difference.
  driver.tapAt({560, 220});
  EXPECT_EQ(welcome()->settingsPanel()->currentFrame(), settingsbuton_87::CLOSING);
}

TEST_F(MenuTest, ContactPlaysOnlyTheClick) {
  showSkippedMenu();
  openSettings();
  recorder().clear();
  // Compared before and after, so the test holds whatever was requested earlier.
  const auto opened = urls().requests().size();
  driver.tap("BtnContact");
  EXPECT_EQ(plays(kClick), 1);
  // The log was emptied before the tap, so a single name means that nothing sounded besides the
  // click.
  EXPECT_EQ(recorder().playedNames().size(), 1u);
  EXPECT_EQ(urls().requests().size(), opened);
  EXPECT_EQ(menu()->GameState_Game, "menu");
}

TEST_F(MenuTest, GooglePlusDoesNothing) {
  showSkippedMenu();
  openSettings();
  recorder().clear();
  driver.tap("BtnGooglePlus");
  // Not even the click sounds. That the panel stays open is covered by the table of taps above.
  EXPECT_TRUE(recorder().playedNames().empty());
  EXPECT_TRUE(urls().requests().empty());
}

}  // namespace
}  // namespace menu_testing
