/*
 * Looks a pet key up in a fixed table and hands back a pointer to the shell's own static flag, so
 * writing through it changes the shell directly.
 */
#include "treatments/framework/ShellLink.hpp"

#include "shell/SWCClass.hpp"

bool* happyFlagOf(const std::string& petKey) {
  struct Row {
    const char* pet;
    bool* flag;
  };
  static const Row rows[] = {
      {"bird", &SWCClass::birdhappy},     {"dog", &SWCClass::doghappy},
      {"fish", &SWCClass::fishhappy},     {"parrot", &SWCClass::parrothappy},
      {"rabbit", &SWCClass::rabbithappy}, {"turtle", &SWCClass::turtlehappy},
      {"wcat", &SWCClass::wcathappy},     {"ycat", &SWCClass::ycathappy},
  };
  for (const Row& r : rows)
    if (petKey == r.pet) return r.flag;
  return nullptr;
}
