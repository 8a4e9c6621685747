/*
 * A four-frame button clip runs from its entry picture to the first of three labelled pictures,
 * each of which halts it, and one click handler hands over to the URL handler.
 */
#include "hub/transitions/mc_moreGames_481.hpp"

#include "GameURL/URLHandler.hpp"
#include "shell/art/Placeholder.hpp"

mc_moreGames_481::mc_moreGames_481() {
  using namespace art;
  mouseChildren = false;
  buttonMode = true;
  frames(4);
  label(2, "img1");
  label(3, "img2");
  label(4, "img3");
  place("picture", shape(captioned(rt::Look::round(box(110, 62), 0xFFAB91), "More games", 16)), 1,
        1)
      .at(1, {0, 0, 0.6, 0.6});
  place("img1", shape(captioned(rt::Look::round(box(110, 62), 0x80CBC4), "More games 1", 15)), 2,
        2);
  place("img2", shape(captioned(rt::Look::round(box(110, 62), 0xFFE082), "More games 2", 15)), 3,
        3);
  place("img3", shape(captioned(rt::Look::round(box(110, 62), 0xCE93D8), "More games 3", 15)), 4,
        4);
  // The same stop sits on frames 2, 3 and 4, so a jump to any picture label rests there.
  for (int frame = 2; frame <= 4; ++frame) action(frame, [this] { stop(); });
  addEventListener(rt::MouseEvent::CLICK, this, &mc_moreGames_481::onClick);
}

void mc_moreGames_481::onClick(rt::MouseEvent&) { URLHandler::openAPKMoreGames(); }
