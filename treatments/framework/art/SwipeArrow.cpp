/*
 * Draws a still swipe hint: a captioned bar from -60 to 60, with the numbered discs 1 and 2
 * centred on its ends.
 */
#include "treatments/framework/art/SwipeArrow.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"

SwipeArrow::SwipeArrow() {
  using namespace art;
  using rt::Look;
  place("line", captioned(Look::round({-60, -8, 120, 16}, color::gold), "swipe →", 9));
  place("h1", captioned(Look::ellipse(box(36, 36), color::white), "1", 14)).pos(-60, 0);
  place("h2", captioned(Look::ellipse(box(36, 36), color::white), "2", 14)).pos(60, 0);
  stop();
}
