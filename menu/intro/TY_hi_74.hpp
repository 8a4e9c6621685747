#pragma once
// Tolly's greeting while she rests: she waves and says hello; at its frame 110 the welcome
// music starts and Tolly goes on from "goback".

#include "rt/clip.hpp"

class TY_hi_74 : public rt::Clip {
 public:
  static constexpr int DONE = 110;
  TY_hi_74();
};
