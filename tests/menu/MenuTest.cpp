#include "menu/MenuTest.hpp"

#include <unistd.h>

#include <atomic>

#include "GameURL/URLHandler.hpp"
#include "rt/event.hpp"
#include "rt/test_services.hpp"

namespace menu_testing {

int HubStandIn::visits = 0;

AfterBackKey HubStandIn::onBackPressed_Lobby() {
  home();
  return AfterBackKey::Unpause;
}

void HubStandIn::home() {
  SWCClass::isHome = true;
  if (SWCClass* s = shell()) s->loadRequiredGame("ClinovaIAP");
}

MenuTest::MenuTest() {
  static std::atomic<int> counter{0};
  scratch = std::filesystem::temp_directory_path() /
            ("menu-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  rt::fillMissingServices(
      stage->services(), [s = stage.get()](std::function<void()> fn) { s->post(std::move(fn)); },
      scratch);
  // A new run: the menu's class-wide values as at start-up.
  ClinovaIAP::statics = ClinovaIAP::Statics{};
  URLHandler::reset();
  HubStandIn::visits = 0;
  stage->classes().add<ClinovaIAP>("ClinovaIAP");
  stage->classes().add<HubStandIn>("GamePlay");
  shell = rt::make<SWCClass>(scratch / "no-module-files");
  stage->addChild(shell);
  driver.setModuleRoot([this]() -> std::shared_ptr<rt::DisplayObject> {
    if (shell->loadedObject) return shell->loadedObject;
    return shell;
  });
}

MenuTest::~MenuTest() {
  if (shell && shell->parent()) stage->removeChild(shell);
  shell.reset();
  stage->collect();
  ClinovaIAP::statics.soundController.reset();
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
}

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

std::shared_ptr<ClinovaIAP> MenuTest::menu() const {
  return std::dynamic_pointer_cast<ClinovaIAP>(shell->loadedObject);
}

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
  return c ? c->currentFrame() : 0;
}

std::string MenuTest::shown() const {
  if (!shell->loadedObject) return "";
  if (std::dynamic_pointer_cast<ClinovaIAP>(shell->loadedObject)) return "ClinovaIAP";
  if (std::dynamic_pointer_cast<HubStandIn>(shell->loadedObject)) return "GamePlay";
  return "?";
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
  stage->keyDown(offsetX == 1 ? rt::Key::LEFT : rt::Key::RIGHT);
  driver.wait(1);
}

rt::SoundRecorder& MenuTest::recorder() {
  return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
}
rt::RecordingUrlOpener& MenuTest::urls() {
  return dynamic_cast<rt::RecordingUrlOpener&>(*stage->services().urls);
}
rt::ScriptedDialogs& MenuTest::dialogs() {
  return dynamic_cast<rt::ScriptedDialogs&>(*stage->services().dialogs);
}

std::vector<rt::SoundLogEntry> MenuTest::entries(const std::string& sound,
                                                 rt::SoundLogEntry::Kind kind) const {
  std::vector<rt::SoundLogEntry> out;
  auto& log = dynamic_cast<rt::SoundRecorder&>(*stage->services().sound).log;
  for (const auto& e : log)
    if (e.kind == kind && e.sound == sound) out.push_back(e);
  return out;
}

double MenuTest::lastVolume(const std::string& sound) const {
  double v = -1;
  auto& log = dynamic_cast<rt::SoundRecorder&>(*stage->services().sound).log;
  for (const auto& e : log)
    if (e.sound == sound &&
        (e.kind == rt::SoundLogEntry::Kind::Play || e.kind == rt::SoundLogEntry::Kind::Volume))
      v = e.volume;
  return v;
}

int MenuTest::plays(const std::string& sound) const {
  return int(entries(sound, rt::SoundLogEntry::Kind::Play).size());
}

}  // namespace menu_testing
