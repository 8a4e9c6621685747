/*
 * Builds a button that grows from 0.8 of its size to full size over two frames and passes a click
 * on to openMakerSocialPage().
 */
#include "menu/settings/facebookbuton_102.hpp"

#include "menu/common/MakerPages.hpp"
#include "shell/art/Placeholder.hpp"

facebookbuton_102::facebookbuton_102() {
  using namespace art;
  // Keeps the face from being the click's target, so the event names this clip.
  mouseChildren = false;
  buttonMode = true;
  frames(2);
  place("face",
        shape(captioned(rt::Look::round(box(210, 42), color::blue), "Facebook", 18, color::white)))
      .at(1, {0, 0, 0.8, 0.8})
      .at(2, {});
  action(2, [this] { stop(); });
  addEventListener(rt::MouseEvent::CLICK, this, &facebookbuton_102::onClick);
}

void facebookbuton_102::onClick(rt::MouseEvent&) { openMakerSocialPage(); }
