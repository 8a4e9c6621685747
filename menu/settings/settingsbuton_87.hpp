#pragma once
// The settings panel: the settings button with its drop-down of buttons and sound switches.
// Frame 1 closed (a tap anywhere on it reports "BtnSetting"), frame 2 open (the drop-down's
// buttons take the taps), frame 3 closing (the closing drop-down brings it back to frame 1).

#include "rt/clip.hpp"

class settingsbuton_87 : public rt::Clip {
 public:
  static constexpr int CLOSED = 1;
  static constexpr int OPEN = 2;
  static constexpr int CLOSING = 3;
  settingsbuton_87();
};
