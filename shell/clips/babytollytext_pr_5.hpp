#pragma once
// The game's title on the preloader; a press opens the maker's web site in a new window.

#include "shell/clips/LogoButton.hpp"

class CLINIC_SHELL_API babytollytext_pr_5 : public LogoButton {
 public:
  babytollytext_pr_5();
};
