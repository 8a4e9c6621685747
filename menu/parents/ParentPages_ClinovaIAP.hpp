#pragma once
// The parents' pages ("inpanel"): one page a frame, stopped on the first.

#include "rt/clip.hpp"

class ParentPages_ClinovaIAP : public rt::Clip {
 public:
  ParentPages_ClinovaIAP();
};
