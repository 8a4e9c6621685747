#pragma once
// The day-night clip of the new-day screen: morning, night, morning again, then the next day.
//
//   1 rests   5 morning   8 morning off, night   27 morning, night off   31 stop: afterAnimComplete

#include "rt/clip.hpp"

class dzfxfdfdN_468 : public rt::Clip {
 public:
  static constexpr int LAST = 31;
  dzfxfdfdN_468();
};
