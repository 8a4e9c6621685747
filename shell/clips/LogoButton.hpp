#pragma once
// A maker's logo on the start-up screens: a press opens the maker's web site in the browser;
// the game stays where it is.

#include "rt/clip.hpp"
#include "rt/event.hpp"
#include "shell/ShellExport.hpp"

class CLINIC_SHELL_API LogoButton : public rt::Clip {
 public:
  void onLogoClick(rt::MouseEvent& event);

 protected:
  // `newWindow`: ask the browser for a new window (target "_blank").
  LogoButton(rt::Look look, bool newWindow);

 private:
  bool newWindow_;
};
