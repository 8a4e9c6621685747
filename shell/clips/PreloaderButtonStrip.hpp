#pragma once
// The shell's `bar`: the preloader's hint strip, hidden on frame 1, fading in from frame 2
// when the logo intro ends, then resting.

#include "rt/clip.hpp"
#include "shell/ShellExport.hpp"

class CLINIC_SHELL_API PreloaderButtonStrip : public rt::Clip {
 public:
  static constexpr int LAST_FRAME = 12;
  PreloaderButtonStrip();
};
