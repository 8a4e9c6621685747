#pragma once
// The floor's two sound switches in its settings panel: the music switch (`soundBn`: "s1" off,
// "s2" on) and the effects switch (`soundBnEffects`: "s3" off, "s4" on).

#include "shell/kit/SoundSwitch.hpp"

class SoundSymbol_GamePlay : public SoundSwitch {
 public:
  SoundSymbol_GamePlay();
};

class SoundSymbol1_GamePlay : public SoundSwitch {
 public:
  SoundSymbol1_GamePlay();
};
