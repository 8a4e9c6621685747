#pragma once
// The loading bar with the Start button. It fills from frame 1 to frame 50; there it stops
// and arms `start2`, whose press opens the title menu. `start1` has no action.

#include "rt/clip.hpp"
#include "rt/event.hpp"
#include "rt/simple_button.hpp"
#include "shell/ShellExport.hpp"

class CLINIC_SHELL_API Snaz_preloader_BarDisplay_sg_gfxprecopy_75 : public rt::Clip {
 public:
  static constexpr int ARM_FRAME = 50;
  Snaz_preloader_BarDisplay_sg_gfxprecopy_75();

  // Start: only when this bar sits two levels below the shell.
  void playGame(rt::MouseEvent& event);
  bool armed() const { return armed_; }

 private:
  void armStart();
  bool armed_ = false;
};
