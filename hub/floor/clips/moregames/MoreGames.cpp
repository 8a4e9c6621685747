/*
 * Builds two buttons that lead to the same page through URLHandler. Their opening frames run by
 * themselves and stop on frame 2, and the click listener is added in the constructor, so a click
 * counts from the first frame on.
 */
#include "hub/floor/clips/moregames/MoreGames.hpp"

#include "GameURL/URLHandler.hpp"
#include "shell/art/Placeholder.hpp"

namespace {
rt::Look moreGamesLook(const char* caption) {
  using namespace art;
  return captioned(rt::Look::round(box(120, 40), 0xFFAB91), caption, 15);
}
}  // namespace

mc_moreGames_481::mc_moreGames_481() {
  using namespace art;
  buttonMode = true;
  frames(4);
  label(2, "img1");
  label(3, "img2");
  label(4, "img3");
  // Frame 1 has no stop, so the small icon is a brief lead-in to "img1".
  place("icon", shape(moreGamesLook("More games")), 1, 1).at(1, {0, 0, 0.6, 0.6});
  place("icon", shape(moreGamesLook("More games: 1")), 2, 2);
  place("icon", shape(moreGamesLook("More games: 2")), 3, 3);
  place("icon", shape(moreGamesLook("More games: 3")), 4, 4);
  // Without a stop on these frames the button would run on through the other pictures. The pointer
  // is kept from the children so that the button itself is what gets clicked.
  for (int f = 2; f <= 4; ++f)
    action(f, [this] {
      stop();
      mouseChildren = false;
    });
  addEventListener(rt::MouseEvent::CLICK, this, &mc_moreGames_481::onClick);
}

void mc_moreGames_481::onClick(rt::MouseEvent&) { URLHandler::openAPKMoreGames(); }

// Uses a single icon for both frames, scaled from 0.6 to full size. The stop on frame 2 keeps it
// from falling back to the small one.
mc_moregames_898::mc_moregames_898() {
  using namespace art;
  buttonMode = true;
  frames(2);
  place("icon", shape(moreGamesLook("More games"))).at(1, {0, 0, 0.6, 0.6}).at(2, {});
  action(2, [this] {
    stop();
    mouseChildren = false;
  });
  addEventListener(rt::MouseEvent::CLICK, this, &mc_moregames_898::onClick);
}

void mc_moregames_898::onClick(rt::MouseEvent&) { URLHandler::openAPKMoreGames(); }

void registerMoreGamesSymbols(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, mc_moreGames_481, mc_moregames_898);
}
