#pragma once
// The title screen: the intro clips, the buttons and Skip. It reacts to clicks by the instance
// name of what was tapped, after applying the settings panel's close rule.

#include <memory>
#include <string>
#include <string_view>

#include "rt/clip.hpp"
#include "rt/event.hpp"

class ClinovaIAP;
class settingsbuton_87;

class Welcome_ClinovaIAP : public rt::Clip {
 public:
  // How often the laugh clip has passed its frame 28; the laugh sounds when it becomes 1.
  int laughCount = 0;

  Welcome_ClinovaIAP();

  // Listens to clicks on the screen (once, however often it is called).
  void init();
  void onClick(rt::MouseEvent& event);
  // Stops listening and stops every clip of the screen: the title freezes.
  void remove();

  // Skip: the final title, the ambulance driving in to park, the music.
  void skipIntro();
  // The laugh clip passed its frame 28.
  void countLaugh();

  // The buttons are out: btn_Game shows "stop" or "end".
  bool buttonsOut() const;
  // A child clip of the screen by its instance name, or none.
  std::shared_ptr<rt::Clip> clip(std::string_view name) const;
  // The settings panel inside btn_Game, while the buttons are there.
  std::shared_ptr<settingsbuton_87> settingsPanel() const;

 private:
  void applySettingsCloseRule(const std::string& tapped);
  void toggleSettings(const std::string& tapped);
  void setMusicSwitch(bool off);
  void setEffectsSwitch(bool off);
  ClinovaIAP* menu() const;
};
