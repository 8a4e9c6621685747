#pragma once
// The patient: thirteen poses, each a frame where it stands still, with the pose's clip `incat`
// and the drop area `hit`. Every pose puts the finished work back on the cat; every pose but
// the first ("shiver") ends the shiver loop, so that it sounds exactly while the cat shivers.

#include "rt/clip.hpp"

class Mc_Yellocat2_6 : public rt::Clip {
 public:
  Mc_Yellocat2_6();
};
