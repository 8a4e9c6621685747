#pragma once
// The more-games panel, shown over a still picture of the title when the player comes home
// from the clinic: one of four promotional images, picked at random, and a close button.
// Stopped at its blank frame 1 until it is shown.

#include "rt/clip.hpp"
#include "rt/event.hpp"

class PauseScreen_ClinovaIAP : public rt::Clip {
 public:
  PauseScreen_ClinovaIAP();
  // Listens to presses on the panel (once).
  void init();
  void remove();
  // Moves to "img1" .. "img4", each with chance 1/4.
  void callMoreGameImg();
  void handleClick(rt::MouseEvent& event);
};
