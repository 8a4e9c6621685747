/*
 * Turns a pet key into the address of the shell's static flag, by exact match, so that a caller
 * reads or clears the flag itself and not a copy.
 */
#include "hub/day/ShellCuredFlags.hpp"

#include "shell/SWCClass.hpp"

namespace day {
bool* shellCuredFlag(std::string_view pet) {
  if (pet == "bird") return &SWCClass::birdhappy;
  if (pet == "dog") return &SWCClass::doghappy;
  if (pet == "fish") return &SWCClass::fishhappy;
  if (pet == "parrot") return &SWCClass::parrothappy;
  if (pet == "rabbit") return &SWCClass::rabbithappy;
  if (pet == "turtle") return &SWCClass::turtlehappy;
  if (pet == "wcat") return &SWCClass::wcathappy;
  if (pet == "ycat") return &SWCClass::ycathappy;
  return nullptr;
}
}  // namespace day
