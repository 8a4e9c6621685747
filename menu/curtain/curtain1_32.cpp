/*
 * Slides two velvet halves together over three frames and, once they meet at x 400, calls the
 * menu's afterCurtainClose.
 */
#include "menu/curtain/curtain1_32.hpp"

#include "menu/ClinovaIAP.hpp"
#include "shell/art/Placeholder.hpp"

curtain1_32::curtain1_32() {
  using namespace art;
  using rt::Look;
  constexpr std::uint32_t velvet = 0xB71C1C;
  stop();
  frames(CLOSED);
  // Drawn from -400 to 0, this half lies left of the picture at x 0 and covers 0 to 400 when
  // closed.
  place("left", Look::rect({-400, 0, 400, 480}, velvet))
      .at(1, {0, 0})
      .at(2, {250, 0})
      .at(CLOSED, {400, 0});
  place("right", Look::rect({0, 0, 400, 480}, velvet))
      .at(1, {800, 0})
      .at(2, {550, 0})
      .at(CLOSED, {400, 0});
  // The curtain sits in the curtain screen, which sits in the menu.
  action(CLOSED, [this] {
    stop();
    if (auto* menu = ownerAs<ClinovaIAP>(2)) menu->afterCurtainClose();
  });
}
