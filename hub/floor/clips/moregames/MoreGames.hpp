#pragma once
// The more-games button of the floor's settings menu (BtnMoreGames): it plays to frame 2 and
// stops there; a click opens the store's more-games page once. (The lift's and the new-day
// screen's button, mc_moreGames_481, is the hub's.)

#include "rt/class_registry.hpp"
#include "rt/clip.hpp"
#include "rt/event.hpp"

class mc_moregames_898 : public rt::Clip {
 public:
  mc_moregames_898();
  void onClick(rt::MouseEvent& event);
};

void registerMoreGamesSymbols(rt::ClassRegistry& registry);
