/*
 * Squashes and fades the back panel over three frames, then stops and returns the owning settings
 * panel to its closed frame.
 */
#include "menu/settings/btndisappear_110.hpp"

#include "menu/settings/settingsbuton_87.hpp"
#include "shell/art/Placeholder.hpp"

btndisappear_110::btndisappear_110() {
  using namespace art;
  frames(FOLDED);
  place("panelBack", rt::Look::round({-45, 0, 240, 386}, color::panel))
      .at(1, {0, 40, 1, 0.6, 0, 0.8})
      .at(FOLDED, {0, 40, 1, 0.1, 0, 0.2});
  action(FOLDED, [this] {
    stop();
    if (auto* panel = ownerAs<settingsbuton_87>(1)) panel->gotoAndStop(settingsbuton_87::CLOSED);
  });
}
