#pragma once
// The flashing light on the ambulance's roof: red and blue by turns, round and round.

#include "rt/clip.hpp"

class SirenLight_ClinovaIAP : public rt::Clip {
 public:
  SirenLight_ClinovaIAP();
};
