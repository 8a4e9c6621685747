#pragma once
// What the menu's two sound switches share: frame 1 shows the switch on with its "off" button,
// frame 2 shows it off with its "on" button. A click on either button turns the switch, sets
// the volume and the menu's class-wide switch; the title screen then writes the shell's.

#include <string>

#include "rt/clip.hpp"
#include "rt/event.hpp"

class SoundSwitch_ClinovaIAP : public rt::Clip {
 public:
  static constexpr int ON = 1;
  static constexpr int OFF = 2;
  void onClick(rt::MouseEvent& event);

 protected:
  // offName/onName: the instance names of the buttons that turn it off and on.
  SoundSwitch_ClinovaIAP(std::string offName, std::string onName, const std::string& what);
  // Shows the state of the switch; called once the subclass is complete.
  void showState();
  virtual bool isOff() const = 0;
  virtual void turn(bool off) = 0;

 private:
  std::string offName_;
  std::string onName_;
};
