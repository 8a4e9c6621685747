#pragma once
// The loading cover between two modules: frame 1 hides it, frame 2 shows it, frame 3 says a
// module could not be opened and how to go back. It blocks the pointer while it is up.

#include "rt/clip.hpp"
#include "shell/ShellExport.hpp"

class CLINIC_SHELL_API LoadingCurtain : public rt::Clip {
 public:
  static constexpr int DOWN = 1;
  static constexpr int UP = 2;
  static constexpr int FAILED = 3;
  LoadingCurtain();
};
