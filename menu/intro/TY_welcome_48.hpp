#pragma once
// Tolly's figure after the greeting: she fades in beside the buttons and, at her frame 8, the
// intro is over and Skip goes away. She laughs there now and then.

#include "rt/clip.hpp"

class TY_welcome_48 : public rt::Clip {
 public:
  static constexpr int END = 8;  // "end": Tolly at rest, the intro over
  TY_welcome_48();
};
