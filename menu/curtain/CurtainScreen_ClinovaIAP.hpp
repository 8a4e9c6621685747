#pragma once
// The screen that holds the menu's curtain ("curtainMc"); it has no code of its own.

#include "rt/clip.hpp"

class CurtainScreen_ClinovaIAP : public rt::Clip {
 public:
  CurtainScreen_ClinovaIAP();
};
