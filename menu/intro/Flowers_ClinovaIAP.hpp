#pragma once
// A bed of flowers swaying in the wind, round and round; a clip with no code of its own.
// The background restarts it at frame 2; Skip rests it upright at "end".

#include "rt/clip.hpp"

class Flowers_ClinovaIAP : public rt::Clip {
 public:
  Flowers_ClinovaIAP();
};
