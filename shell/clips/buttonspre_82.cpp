/*
 * Draws a captioned strip that turns on buttonMode but adds no press listener.
 */
#include "shell/clips/buttonspre_82.hpp"

#include "shell/clips/ShellLooks.hpp"

buttonspre_82::buttonspre_82() {
  look = rt::Look::round(rt::Look::centered(320, 36), shell_looks::WHITE,
                         "Tap Start when the bar is full");
  action(1, [this] { buttonMode = true; });
}
