#pragma once
// The patient: one frame a pose, each labelled by the pose and holding that pose's animation
// as `incat`. Frame 1 is the rest before the curtain opens; every pose frame stops and lets the
// scene put back what is already cured (setVisibility). Its own areas: `hit`, the mouth (syrup,
// tissue), and `hitstomch`, the stomach (massage, food).

#include "rt/clip.hpp"

class Mc_Yellocat_6 : public rt::Clip {
 public:
  Mc_Yellocat_6();
};
