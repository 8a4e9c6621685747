#pragma once
// The title's more-games button: it pops in, rests at frame 2, and a click on it opens the
// fifth promoted game in the store.

#include "rt/clip.hpp"
#include "rt/event.hpp"

class mc_moreGames_113 : public rt::Clip {
 public:
  mc_moreGames_113();
  void onClick(rt::MouseEvent& event);
};
