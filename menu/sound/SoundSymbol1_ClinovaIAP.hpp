#pragma once
// The effects switch: "s3" turns the sound effects off, "s4" on.

#include "shell/kit/SoundSwitch.hpp"

class SoundSymbol1_ClinovaIAP : public SoundSwitch {
 public:
  SoundSymbol1_ClinovaIAP();
};
