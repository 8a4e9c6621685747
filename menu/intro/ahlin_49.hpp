#pragma once
// Tolly's laugh, a loop: each time it passes its frame 28 it tells the title screen, which
// lets the laugh be heard once per title screen.

#include "rt/clip.hpp"

class ahlin_49 : public rt::Clip {
 public:
  static constexpr int LAUGH = 28;
  ahlin_49();
};
