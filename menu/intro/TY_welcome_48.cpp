/*
 * Fades Tolly in from frame 2 and, on the last frame, hides the Skip button of the screen that
 * owns her.
 */
#include "menu/intro/TY_welcome_48.hpp"

#include "menu/Welcome_ClinovaIAP.hpp"
#include "menu/intro/ahlin_49.hpp"
#include "shell/art/Placeholder.hpp"

TY_welcome_48::TY_welcome_48() {
  using namespace art;
  stop();
  frames(END);
  label(END, "end");
  place("tolly", picture(tollyFigure()), 2).at(2, {0, 20, 0.7, 0.7, 0, 0}).at(END, {});
  // The laugh is placed from END on, not during the fade.
  place<ahlin_49>("laugh", END).pos(70, -120);
  action(END, [this] {
    stop();
    if (auto* screen = ownerAs<Welcome_ClinovaIAP>(1))
      if (auto skip = screen->child("btn_Skip")) skip->visible = false;
  });
}
