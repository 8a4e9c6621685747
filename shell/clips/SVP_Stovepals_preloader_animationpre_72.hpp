#pragma once
// The preloader panel: stands on frame 1 until the logo intro ends, slides in over frames 2
// to 12, then stops and starts its loading bar (`bar`) and the paw running along it (`bar1`).

#include "rt/clip.hpp"
#include "shell/ShellExport.hpp"

class CLINIC_SHELL_API SVP_Stovepals_preloader_animationpre_72 : public rt::Clip {
 public:
  static constexpr int LAST_FRAME = 12;
  SVP_Stovepals_preloader_animationpre_72();
};
