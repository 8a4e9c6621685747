#pragma once
// The more-games button of the lift and the new-day screen: it comes in (frames 1 to 2) and
// stops on its first picture; "img1", "img2" and "img3" are its three game pictures. A click on
// any of them opens the store's more-games page.

#include "rt/clip.hpp"
#include "rt/event.hpp"

class mc_moreGames_481 : public rt::Clip {
 public:
  mc_moreGames_481();
  void onClick(rt::MouseEvent& event);
};
