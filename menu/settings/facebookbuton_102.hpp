#pragma once
// The social-page button: it pops in, rests at frame 2, and a click on it opens the maker's
// page on Facebook outside the game.

#include "rt/clip.hpp"
#include "rt/event.hpp"

class facebookbuton_102 : public rt::Clip {
 public:
  facebookbuton_102();
  void onClick(rt::MouseEvent& event);
};
