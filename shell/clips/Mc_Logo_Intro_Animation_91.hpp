#pragma once
// The logo intro: the maker's logo grows in, holds, and moves up to make room for the
// preloader. At its last frame it stops and starts the shell's two preloader clips. It stays
// on the shell, stopped, below every module, for the rest of the run.

#include "rt/clip.hpp"
#include "shell/ShellExport.hpp"

class CLINIC_SHELL_API Mc_Logo_Intro_Animation_91 : public rt::Clip {
 public:
  static constexpr int LAST_FRAME = 131;
  Mc_Logo_Intro_Animation_91();

 private:
  void startPreloader();
};
