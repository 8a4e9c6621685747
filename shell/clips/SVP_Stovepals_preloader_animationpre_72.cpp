/*
 * Builds the preloader panel from four children that share one slide-and-fade movement. The paw
 * and the bar wait on their own first frames until this clip reaches its last frame and plays
 * them.
 */
#include "shell/clips/SVP_Stovepals_preloader_animationpre_72.hpp"

#include "shell/clips/PreloaderRunner.hpp"
#include "shell/clips/ShellLooks.hpp"
#include "shell/clips/Snaz_preloader_BarDisplay_sg_gfxprecopy_75.hpp"
#include "shell/clips/babytollytext_pr_5.hpp"

namespace {
// Each part slides up from below the stage and fades in.
constexpr double kSlide = 300;
}  // namespace

SVP_Stovepals_preloader_animationpre_72::SVP_Stovepals_preloader_animationpre_72() {
  frames(LAST_FRAME);
  auto slideIn = [](rt::PlacedChild& child, double x, double y) {
    // The bar, for example, goes from y 645, below the 480-high stage, up to 345.
    child.at(1, {x, y + kSlide, 1, 1, 0, 0}).at(LAST_FRAME, {x, y, 1, 1, 0, 1});
  };
  slideIn(place("panel", rt::Look::round({-300, -125, 600, 250}, shell_looks::PANEL)), 400, 340);
  slideIn(place<babytollytext_pr_5>("title"), 400, 262);
  slideIn(place<PreloaderRunner>("bar1"), 400, 312);
  slideIn(place<Snaz_preloader_BarDisplay_sg_gfxprecopy_75>("bar"), 400, 345);
  action(1, [this] { stop(); });
  action(LAST_FRAME, [this] {
    stop();
    for (const char* name : {"bar1", "bar"}) {
      // Both timelines have 50 frames, so started together the paw arrives as the bar fills.
      if (auto clip = childAs<rt::Clip>(name)) clip->play();
    }
  });
}
