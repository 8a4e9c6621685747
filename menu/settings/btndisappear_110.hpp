#pragma once
// The settings panel closing ("inbtns" on the panel's frame 3): the drop-down folds up and, at
// its frame 3, sends the panel back to closed.

#include "rt/clip.hpp"

class btndisappear_110 : public rt::Clip {
 public:
  static constexpr int FOLDED = 3;
  btndisappear_110();
};
