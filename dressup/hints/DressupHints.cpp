/*
 * Builds the screen's four display-only clips. Each turns off the mouse for itself and its
 * children, so presses reach what lies under it. The hints and the pointing hand stop on every
 * frame and wait for the screen to move them, while the star, once played, returns to rest by
 * itself.
 */
#include "dressup/hints/DressupHints.hpp"

#include "shell/art/Placeholder.hpp"

namespace {
void untouchable(rt::Clip& clip) {
  clip.mouseEnabled = false;
  clip.mouseChildren = false;
}
}  // namespace

Mc_tutorial_Dressup::Mc_tutorial_Dressup() {
  using namespace art;
  stop();
  untouchable(*this);
  frames(3);
  label(3, "blank");
  const auto hint = [](const char* text) {
    return captioned(rt::Look::round(box(230, 56), color::cream), text, 16);
  };
  place("hint1", hint("Pick a category of clothes!"), 1, 1);
  place("hint2", hint("Drag a dress onto Tolly!"), 2, 2);
  for (int f = 1; f <= 3; ++f) action(f, [this] { stop(); });
}

Mc_hand_Dressup::Mc_hand_Dressup() {
  using namespace art;
  stop();
  untouchable(*this);
  // Only the last frame holds the pointer; frames 1 to 4 are empty.
  frames(POINTING);
  place("pointer", captioned(rt::Look::ellipse(box(64, 64), color::skin), "\u261B", 34), POINTING,
        POINTING);
  for (int f = 1; f <= POINTING; ++f) action(f, [this] { stop(); });
}

Mc_star_Dressup::Mc_star_Dressup() {
  using namespace art;
  stop();
  untouchable(*this);
  frames(12);
  place("burst", captioned(rt::Look::ellipse(box(60, 60), color::gold), "\u2605", 40, color::white),
        2, 12)
      .at(2, {0, 0, 0.3, 0.3, 0, 1})
      .at(8, {0, 0, 2.2, 2.2, 0, 0.9})
      .at(12, {0, 0, 2.8, 2.8, 0, 0});
  action(1, [this] { stop(); });
  // Back to the empty frame, ready for the next burst.
  action(12, [this] { gotoAndStop(1); });
}

Mc_bighand_Dressup::Mc_bighand_Dressup() {
  using namespace art;
  stop();
  untouchable(*this);
  look = captioned(rt::Look::ellipse({-4, -4, 30, 30}, color::skin), "\u261D", 18);
}
