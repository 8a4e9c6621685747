#pragma once
// The menu's curtain: open and stopped at frame 1 until Play; it closes from frame 2 and, at
// frame 3, closed, tells the menu.

#include "rt/clip.hpp"

class curtain1_32 : public rt::Clip {
 public:
  static constexpr int CLOSED = 3;
  curtain1_32();
};
