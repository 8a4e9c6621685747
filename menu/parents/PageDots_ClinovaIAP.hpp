#pragma once
// The page dots ("panelCircle"): frame n marks page n.

#include "rt/clip.hpp"

class PageDots_ClinovaIAP : public rt::Clip {
 public:
  explicit PageDots_ClinovaIAP(int pages);
};
