#pragma once
// The title menu on the real shell, on a stage with test services. The menu's classes are
// registered on the stage, so the shell creates the menu at once, as it does on every visit
// after the first; a small stand-in plays the hub.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "menu/ClinovaIAP.hpp"
#include "menu/Welcome_ClinovaIAP.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "rt/dialogs.hpp"
#include "rt/sound_recorder.hpp"
#include "rt/url_opener.hpp"
#include "shell/SWCClass.hpp"
#include "support/module_on_shell.hpp"

namespace menu_testing {

// The hub as far as the menu meets it: it goes home by the back key on its floor, or by the
// floor's home button (home()).
class HubStandIn : public LoadedModule {
 public:
  static int visits;
  void Main() override { ++visits; }
  AfterBackKey onBackPressed_Lobby() override;
  void home();
};

class MenuTest : public testing_support::ModuleOnShell<ClinovaIAP, HubStandIn> {
 protected:
  MenuTest();

  // The shell on the stage, the title menu shown as after the preloader's Start.
  void showMenu();
  // Shows the menu and skips its intro: the buttons out, the title at rest.
  void showSkippedMenu();
  // The hub stand-in shown, as after Play.
  void showHub();

  std::shared_ptr<ClinovaIAP> menu() const;
  std::shared_ptr<Welcome_ClinovaIAP> welcome() const;
  std::shared_ptr<rt::Clip> clip(const std::string& path) const;
  int frameOf(const std::string& path) const;

  void openSettings();
  // A tap on the settings button itself (its bounds take in the open drop-down).
  void tapSettingsButton();
  // The arrow keys page like swipes: LEFT is offset 1, RIGHT offset -1.
  void swipe(int offsetX);

  rt::RecordingUrlOpener& urls();
  rt::ScriptedDialogs& dialogs();
};

// Asset names of the menu's table, as the recorder logs them.
inline const std::string kClick = "ClickSound_ClinovaIAP";
inline const std::string kSiren = "Ambulance_ClinovaIAP";
inline const std::string kLaugh = "LaughSound_ClinovaIAP";
inline const std::string kMusic = "WelcomeSound_ClinovaIAP";
inline const std::string kVoice = "WelcomeDoctor_ClinovaIAP";
inline const std::string kAppear1 = "Appear1_ClinovaIAP";
inline const std::string kAppear2 = "Appear2_ClinovaIAP";
inline const std::string kAppear4 = "Appear4_ClinovaIAP";

}  // namespace menu_testing
