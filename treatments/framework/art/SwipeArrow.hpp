#pragma once
// The swipe arrow of an injection: a gold line with its two points h1 and h2 at its ends,
// passed in that order in one stroke. A treatment registers it under its own symbol name
// (`using SwipeArrow_TT1 = SwipeArrow;`).

#include "rt/clip.hpp"

class SwipeArrow : public rt::Clip {
 public:
  SwipeArrow();
};
