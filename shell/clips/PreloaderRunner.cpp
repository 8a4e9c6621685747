/*
 * Waits on frame 1 until played, then moves the paw 480 pixels to the right and stops.
 */
#include "shell/clips/PreloaderRunner.hpp"

#include "shell/clips/ShellLooks.hpp"

PreloaderRunner::PreloaderRunner() {
  frames(LAST_FRAME);
  place("paw", rt::Look::ellipse(rt::Look::centered(30, 30), shell_looks::TITLE, "paw"))
      .at(1, {-240, 0})
      .at(LAST_FRAME, {240, 0});
  action(1, [this] { stop(); });
  action(LAST_FRAME, [this] { stop(); });
}
