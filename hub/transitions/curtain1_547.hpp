#pragma once
// The hub's curtain. Closing: frames 2 to 5, then the hub builds the next screen. Opening: from
// "curtainopen" to frame 10, then the screen that holds it starts its work. Frame 1 rests open.

#include "rt/clip.hpp"

class curtain1_547 : public rt::Clip {
 public:
  static constexpr int CLOSED = 5;
  static constexpr int CURTAIN_OPEN = 6;  // "curtainopen"
  static constexpr int OPENED = 10;
  curtain1_547();
};
