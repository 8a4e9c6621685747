#include "menu/MenuTest.hpp"

#include "GameURL/URLHandler.hpp"
#include "rt/event.hpp"

namespace menu_testing {

int HubStandIn::visits = 0;

AfterBackKey HubStandIn::onBackPressed_Lobby() {
  home();
  return AfterBackKey::Unpause;
}

void HubStandIn::home() {
  // Raised before the load, because the new menu reads and clears the flag as it comes up.
  SWCClass::isHome = true;
  if (SWCClass* s = shell()) s->loadRequiredGame("ClinovaIAP");
}

MenuTest::MenuTest() : ModuleOnShell("ClinovaIAP", "ClinovaIAP") { URLHandler::reset(); }

void MenuTest::showMenu() {
  SWCClass::GameState = "welcome";
  shell->loadSwf("ClinovaIAP.so", "ClinovaIAP");
  ASSERT_EQ(shown(), "ClinovaIAP");
}

void MenuTest::showSkippedMenu() {
  showMenu();
  driver.wait(2);
  driver.tap("btn_Skip");
  ASSERT_TRUE(welcome()->buttonsOut());
}

void MenuTest::showHub() {
  showSkippedMenu();
  driver.tap("BtnPlay");  // the curtain closes within the tick of the click
  ASSERT_EQ(shown(), "GamePlay");
}

std::shared_ptr<ClinovaIAP> MenuTest::menu() const { return module(); }

std::shared_ptr<Welcome_ClinovaIAP> MenuTest::welcome() const {
  auto m = menu();
  return m ? m->welcome : nullptr;
}

std::shared_ptr<rt::Clip> MenuTest::clip(const std::string& path) const {
  auto w = welcome();
  return w ? w->childAs<rt::Clip>(path) : nullptr;
}

int MenuTest::frameOf(const std::string& path) const {
  auto c = clip(path);
  // Real frames count from 1, so 0 can stand for a clip that is not there.
  return c ? c->currentFrame() : 0;
}

void MenuTest::openSettings() {
  tapSettingsButton();
  ASSERT_EQ(frameOf("btn_Game.BtnSetting"), 2);
}

void MenuTest::tapSettingsButton() {
  auto panel = welcome()->child("btn_Game.BtnSetting");
  ASSERT_TRUE(panel);
  driver.tapAt(panel->localToGlobal({0, 0}));
}

void MenuTest::swipe(int offsetX) {
  // Anything but 1 counts as RIGHT.
  stage->keyDown(offsetX == 1 ? rt::Key::LEFT : rt::Key::RIGHT);
  driver.wait(1);
}

rt::RecordingUrlOpener& MenuTest::urls() {
  // Throws std::bad_cast unless the stage runs with the recording test service.
  return dynamic_cast<rt::RecordingUrlOpener&>(*stage->services().urls);
}
rt::ScriptedDialogs& MenuTest::dialogs() {
  return dynamic_cast<rt::ScriptedDialogs&>(*stage->services().dialogs);
}

}  // namespace menu_testing
