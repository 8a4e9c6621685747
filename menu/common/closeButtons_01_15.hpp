#pragma once
// The animated close button of the side screens: it pops in and rests at frame 5. It takes
// the pointer as a whole, so a tap on it reports the button's own instance name.

#include "rt/clip.hpp"

class closeButtons_01_15 : public rt::Clip {
 public:
  static constexpr int REST = 5;
  closeButtons_01_15();
};
