/*
 * Keeps the hint strip fully transparent on frame 1 until played, then fades it in and stops.
 */
#include "shell/clips/PreloaderButtonStrip.hpp"

#include "shell/clips/buttonspre_82.hpp"

PreloaderButtonStrip::PreloaderButtonStrip() {
  frames(LAST_FRAME);
  place<buttonspre_82>("buttons")
      .at(1, {400, 182, 1, 1, 0, 0})
      .at(LAST_FRAME, {400, 182, 1, 1, 0, 1});
  action(1, [this] { stop(); });
  action(LAST_FRAME, [this] { stop(); });
}
