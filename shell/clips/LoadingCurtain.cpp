/*
 * Lays out three frames that each stop the timeline, so the curtain changes only when other code
 * sends it to another frame.
 */
#include "shell/clips/LoadingCurtain.hpp"

#include "shell/clips/ShellLooks.hpp"

LoadingCurtain::LoadingCurtain() {
  frames(FAILED);
  auto cover = rt::Look::rect({0, 0, 800, 480}, shell_looks::COVER, "Loading...");
  cover.captionSize = 32;
  cover.captionColor = shell_looks::WHITE;
  // Placed from UP to UP, so it exists on that frame alone; DOWN has no children at all.
  place("cover", cover, UP, UP);
  auto failed = rt::Look::rect({0, 0, 800, 480}, shell_looks::COVER,
                               "This part of the game could not be opened.\nTap to go back.");
  failed.captionSize = 28;
  failed.captionColor = shell_looks::WHITE;
  place("coverFailed", failed, FAILED, FAILED);
  action(DOWN, [this] { stop(); });
  action(UP, [this] { stop(); });
  action(FAILED, [this] { stop(); });
}
