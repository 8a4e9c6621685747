#pragma once
// The rate-us screen, laid over the title: Yes and No both open this game's store entry and
// leave the screen up; the close button hands back to the title.

#include "rt/clip.hpp"
#include "rt/event.hpp"

class RateUs_ClinovaIAP : public rt::Clip {
 public:
  RateUs_ClinovaIAP();
  // Listens to clicks (once).
  void init();
  void remove();
  void onClick(rt::MouseEvent& event);
};
