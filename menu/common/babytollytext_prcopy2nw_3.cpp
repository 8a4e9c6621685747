/*
 * Draws the logo as one captioned plate and, from its frame 1 action, turns on the hand and the
 * click that leads to openMakerSite.
 */
#include "menu/common/babytollytext_prcopy2nw_3.hpp"

#include "menu/common/MakerPages.hpp"
#include "shell/art/Placeholder.hpp"

babytollytext_prcopy2nw_3::babytollytext_prcopy2nw_3() {
  using namespace art;
  // The children take no mouse input, so a tap lands on the logo as a whole.
  mouseChildren = false;
  place("mark", shape(captioned(rt::Look::round(box(200, 48), color::panelEdge),
                                "Tolly Clinic Studio", 17, color::white)));
  action(1, [this] {
    buttonMode = true;
    addEventListener(rt::MouseEvent::CLICK, this, &babytollytext_prcopy2nw_3::onClick);
  });
}

void babytollytext_prcopy2nw_3::onClick(rt::MouseEvent&) { openMakerSite(); }
