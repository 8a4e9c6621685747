/*
 * Shows a red lamp on frames 1 to 4 and a blue one on 5 to 8.
 */
#include "menu/intro/SirenLight_ClinovaIAP.hpp"

#include "shell/art/Placeholder.hpp"

SirenLight_ClinovaIAP::SirenLight_ClinovaIAP() {
  using namespace art;
  frames(8);
  place("red", rt::Look::round(box(26, 14), color::red), 1, 4);
  place("blue", rt::Look::round(box(26, 14), color::blue), 5, 8);
}
