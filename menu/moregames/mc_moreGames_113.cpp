/*
 * Grows the icon from 0.6 to full size and passes clicks to the store handler.
 */
#include "menu/moregames/mc_moreGames_113.hpp"

#include "GameURL/URLHandler.hpp"
#include "shell/art/Placeholder.hpp"

mc_moreGames_113::mc_moreGames_113() {
  using namespace art;
  mouseChildren = false;
  buttonMode = true;
  frames(2);
  place("icon", shape(captioned(rt::Look::round(box(110, 62), 0xFFAB91), "More games", 17)))
      .at(1, {0, 0, 0.6, 0.6})
      .at(2, {});
  // Without this stop the two frames would loop and the icon would keep pulsing.
  action(2, [this] { stop(); });
  addEventListener(rt::MouseEvent::CLICK, this, &mc_moreGames_113::onClick);
}

void mc_moreGames_113::onClick(rt::MouseEvent&) { URLHandler::getGameLink(GameURL::promoGame5); }
