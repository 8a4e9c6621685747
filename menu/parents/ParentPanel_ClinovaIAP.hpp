#pragma once
// The parents' panel ("panel"): the pages ("inpanel") above their dots ("panelCircle").

#include "rt/clip.hpp"

class ParentPanel_ClinovaIAP : public rt::Clip {
 public:
  ParentPanel_ClinovaIAP();
};
