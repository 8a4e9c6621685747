#pragma once
// The title's background: sky, grass, road and the clinic fade in; at its frame 8 it rests and
// starts the flowers and the ambulance.

#include "rt/clip.hpp"

class bghhhh_36 : public rt::Clip {
 public:
  static constexpr int END = 8;  // "end": the background at rest
  bghhhh_36();
};
