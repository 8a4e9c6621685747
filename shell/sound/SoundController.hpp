#pragma once
// The shell's own controller: two effects and no music. No screen plays them; the shell
// only sets its effects volume (80 on activation, 0 on deactivation).

#include "shell/ShellExport.hpp"
#include "shell/sound/SoundControllerBase.hpp"

class CLINIC_SHELL_API SoundController : public SoundControllerBase {
 public:
  static constexpr int SOUND_QUILLON = 0;
  static constexpr int SOUND_CLICK = 1;

  SoundController();
};
