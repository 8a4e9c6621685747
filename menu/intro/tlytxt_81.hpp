#pragma once
// The first title text, "Tolly's": it waits at frame 1 until the ambulance's first pass has
// ended, pops in, and at its frame 28 rests and starts the second title text.

#include "rt/clip.hpp"

class tlytxt_81 : public rt::Clip {
 public:
  static constexpr int REST = 28;
  static constexpr int END = 29;  // "end": the title at rest, for Skip
  tlytxt_81();
};
