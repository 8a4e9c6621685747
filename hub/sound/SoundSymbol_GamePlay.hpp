#pragma once
// The floor's two sound switches in its settings panel: the music switch (`soundBn`: "s1" off,
// "s2" on) and the effects switch (`soundBnEffects`: "s3" off, "s4" on). Frame 1 shows the
// switch on, frame 2 off. A click on a button sets the volume at once and the hub's switch;
// the shell's switches are written only when the hub hands over to another module.

#include <string>

#include "rt/clip.hpp"
#include "rt/event.hpp"

class HubSoundSwitch : public rt::Clip {
 public:
  static constexpr int ON = 1;
  static constexpr int OFF = 2;
  void onClick(rt::MouseEvent& event);

 protected:
  HubSoundSwitch(std::string offName, std::string onName, const std::string& what, bool isOff);
  virtual void turn(bool off) = 0;

 private:
  std::string offName_;
  std::string onName_;
};

class SoundSymbol_GamePlay : public HubSoundSwitch {
 public:
  SoundSymbol_GamePlay();

 protected:
  void turn(bool off) override;
};

class SoundSymbol1_GamePlay : public HubSoundSwitch {
 public:
  SoundSymbol1_GamePlay();

 protected:
  void turn(bool off) override;
};
