/*
 * Switches between closed, open and closing by frame, with each frame's action deciding whether
 * the children can take the mouse.
 */
#include "menu/settings/settingsbuton_87.hpp"

#include "menu/settings/SettingsDropDown_ClinovaIAP.hpp"
#include "menu/settings/btndisappear_110.hpp"
#include "shell/art/Placeholder.hpp"

settingsbuton_87::settingsbuton_87() {
  using namespace art;
  look = captioned(rt::Look::round(box(90, 62), color::lilac), "Settings", 18);
  buttonMode = true;
  stop();
  mouseChildren = false;
  frames(CLOSING);
  // Both children are named inbtns but never share a frame, so the same path finds whichever is
  // present.
  place<SettingsDropDown_ClinovaIAP>("inbtns", OPEN, OPEN);
  place<btndisappear_110>("inbtns", CLOSING, CLOSING);
  action(CLOSED, [this] {
    stop();
    mouseChildren = false;
  });
  action(OPEN, [this] {
    stop();
    mouseChildren = true;
  });
  action(CLOSING, [this] { mouseChildren = false; });
}
