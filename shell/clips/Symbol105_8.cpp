/*
 * Gives LogoButton a rounded logo picture and asks for no new browser window.
 */
#include "shell/clips/Symbol105_8.hpp"

#include "shell/clips/ShellLooks.hpp"

Symbol105_8::Symbol105_8()
    : LogoButton(rt::Look::round(rt::Look::centered(360, 160), shell_looks::LOGO,
                                 "Studio logo (tap: our web site)"),
                 false) {
  look.captionSize = 20;
}
