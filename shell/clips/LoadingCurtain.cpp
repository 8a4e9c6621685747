#include "shell/clips/LoadingCurtain.hpp"

#include "shell/clips/ShellLooks.hpp"

LoadingCurtain::LoadingCurtain() {
  frames(UP);
  auto cover = rt::Look::rect({0, 0, 800, 480}, shell_looks::COVER, "Loading...");
  cover.captionSize = 32;
  cover.captionColor = shell_looks::WHITE;
  place("cover", cover, UP, UP);
  action(DOWN, [this] { stop(); });
  action(UP, [this] { stop(); });
}
