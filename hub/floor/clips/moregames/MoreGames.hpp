#pragma once
// The hub's more-games buttons. A click on either, whatever picture it shows, opens the
// store's more-games page once.
//   mc_moreGames_481   btnMoreGame of the lift and the new-day screen: plays from frame 1 to
//                      frame 2 and stops; frames 2, 3, 4 ("img1", "img2", "img3") each show a
//                      game picture, stop, and keep the children from the pointer
//   mc_moregames_898   BtnMoreGames of the floor's settings menu: plays to frame 2 and stops

#include "rt/class_registry.hpp"
#include "rt/clip.hpp"
#include "rt/event.hpp"

class mc_moreGames_481 : public rt::Clip {
 public:
  mc_moreGames_481();
  void onClick(rt::MouseEvent& event);
};

class mc_moregames_898 : public rt::Clip {
 public:
  mc_moregames_898();
  void onClick(rt::MouseEvent& event);
};

void registerMoreGamesSymbols(rt::ClassRegistry& registry);
