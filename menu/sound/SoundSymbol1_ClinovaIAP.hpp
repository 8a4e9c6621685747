#pragma once
// The effects switch: "s3" turns the sound effects off, "s4" on.

#include "menu/sound/SoundSwitch_ClinovaIAP.hpp"

class SoundSymbol1_ClinovaIAP : public SoundSwitch_ClinovaIAP {
 public:
  SoundSymbol1_ClinovaIAP();

 protected:
  bool isOff() const override;
  void turn(bool off) override;
};
