#pragma once
// The preloader's `bar1`: a paw running along the loading bar while it fills.

#include "rt/clip.hpp"
#include "shell/ShellExport.hpp"

class CLINIC_SHELL_API PreloaderRunner : public rt::Clip {
 public:
  static constexpr int LAST_FRAME = 50;
  PreloaderRunner();
};
