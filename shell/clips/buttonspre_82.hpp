#pragma once
// The preloader's hint strip: shows a pointing hand like a button, does nothing.

#include "rt/clip.hpp"
#include "shell/ShellExport.hpp"

class CLINIC_SHELL_API buttonspre_82 : public rt::Clip {
 public:
  buttonspre_82();
};
