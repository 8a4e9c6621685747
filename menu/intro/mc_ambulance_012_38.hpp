#pragma once
// The ambulance with its siren. It waits at frame 1 until the background starts it at "run",
// then drives round from frame 2 to frame 100, its siren rising and falling, until the
// buttons are out; on its next pass it parks at frame 17 and falls silent.

#include "rt/clip.hpp"

class Welcome_ClinovaIAP;

class mc_ambulance_012_38 : public rt::Clip {
 public:
  static constexpr int RUN = 2;
  static constexpr int PARK = 17;
  mc_ambulance_012_38();

 private:
  Welcome_ClinovaIAP* screen() const;
  // No side screen is up and the menu is not paused: the siren may start or rise.
  static bool isFree();
  void sirenLevel(int level);
};
