/*
 * Gives LogoButton the game's title as its picture and asks for a new browser window.
 */
#include "shell/clips/babytollytext_pr_5.hpp"

#include "shell/clips/ShellLooks.hpp"

babytollytext_pr_5::babytollytext_pr_5()
    : LogoButton(
          rt::Look::round(rt::Look::centered(380, 56), shell_looks::TITLE, "Tolly's Animal Clinic"),
          true) {
  look.captionSize = 26;
  look.captionColor = shell_looks::WHITE;
}
