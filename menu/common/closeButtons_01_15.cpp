/*
 * Grows the cross from a fifth of its size, turned by -90 degrees, to full size and upright, then
 * stops.
 */
#include "menu/common/closeButtons_01_15.hpp"

#include "shell/art/Placeholder.hpp"

closeButtons_01_15::closeButtons_01_15() {
  using namespace art;
  mouseChildren = false;
  buttonMode = true;
  frames(REST);
  place("cross",
        shape(captioned(rt::Look::ellipse(box(60, 60), color::red), "X", 30, color::white)))
      .at(1, {0, 0, 0.2, 0.2, -90})
      .at(REST, {});
  action(REST, [this] { stop(); });
}
