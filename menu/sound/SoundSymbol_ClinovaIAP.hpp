#pragma once
// The music switch: "s1" turns the music off, "s2" on.

#include "shell/kit/SoundSwitch.hpp"

class SoundSymbol_ClinovaIAP : public SoundSwitch {
 public:
  SoundSymbol_ClinovaIAP();
};
