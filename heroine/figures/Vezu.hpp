#pragma once
// The dress-up screen's figure (`tolly`). Arriving at a pose stops the dress-up's voice
// lines but the pose's own; arriving at "normal" also re-dresses her. The pointer reaches
// the worn parts, so the dress-up knows which item was tapped.

#include "heroine/Tolly_Dressup.hpp"

class Vezu : public Tolly_Dressup {
 public:
  Vezu();
  // The 21 voice lines of the dress-up.
  static heroine::TollySounds dressupLines();
};
