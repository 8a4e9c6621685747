#pragma once
// The second title text, "Animal Clinic": started by the first, it slides in, and at its
// frame 30 rests and starts Tolly's greeting.

#include "rt/clip.hpp"

class clinovatx_84 : public rt::Clip {
 public:
  static constexpr int REST = 30;
  static constexpr int END = 31;  // "end": the title at rest, for Skip
  clinovatx_84();
};
