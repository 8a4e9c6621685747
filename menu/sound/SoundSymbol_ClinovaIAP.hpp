#pragma once
// The music switch: "s1" turns the music off, "s2" on.

#include "menu/sound/SoundSwitch_ClinovaIAP.hpp"

class SoundSymbol_ClinovaIAP : public SoundSwitch_ClinovaIAP {
 public:
  SoundSymbol_ClinovaIAP();

 protected:
  bool isOff() const override;
  void turn(bool off) override;
};
