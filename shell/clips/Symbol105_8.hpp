#pragma once
// The maker's logo of the logo intro; a press opens the maker's web site.

#include "shell/clips/LogoButton.hpp"

class CLINIC_SHELL_API Symbol105_8 : public LogoButton {
 public:
  Symbol105_8();
};
