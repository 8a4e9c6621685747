#pragma once
// The title's buttons: Play, Rate us, the settings panel and the more-games button. They wait
// at frame 1 until Tolly's greeting hands over, come in, and are out at "stop" (frame 10);
// Skip and the coming-home path send them straight to "end".

#include "rt/clip.hpp"

class UIappear_86 : public rt::Clip {
 public:
  static constexpr int STOP = 10;  // "stop": the buttons are out
  static constexpr int END = 11;   // "end": the buttons are out, the intro skipped
  UIappear_86();
};
