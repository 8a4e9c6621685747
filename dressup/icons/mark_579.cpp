/*
 * Sets up two resting frames whose actions switch mouse input: on at 1, off at 2.
 */
#include "dressup/icons/mark_579.hpp"

mark_579::mark_579() {
  stop();
  frames(2);
  label(1, "blank");
  label(2, "check");
  look = rt::Look::forName("itemChk", rt::Look::centered(26, 26));
  action(1, [this] {
    stop();
    mouseEnabled = true;
  });
  action(2, [this] {
    stop();
    mouseEnabled = false;
  });
}
