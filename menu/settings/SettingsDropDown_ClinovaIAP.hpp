#pragma once
// The open settings panel ("inbtns" on the panel's frame 2): the two sound switches, the
// parents' pages, contact, the social-page buttons and a close button.

#include "rt/clip.hpp"

class SettingsDropDown_ClinovaIAP : public rt::Clip {
 public:
  SettingsDropDown_ClinovaIAP();
};
