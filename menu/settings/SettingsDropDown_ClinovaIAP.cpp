/*
 * Lays out the open drop-down as one column of buttons over a back panel. It adds no click
 * listener of its own; the plain buttons differ only by name and caption.
 */
#include "menu/settings/SettingsDropDown_ClinovaIAP.hpp"

#include "menu/settings/facebookbuton_102.hpp"
#include "menu/sound/SoundSymbol1_ClinovaIAP.hpp"
#include "menu/sound/SoundSymbol_ClinovaIAP.hpp"
#include "shell/art/Placeholder.hpp"

SettingsDropDown_ClinovaIAP::SettingsDropDown_ClinovaIAP() {
  using namespace art;
  using rt::Look;
  auto item = [](std::string caption, std::uint32_t fill) {
    return button(captioned(Look::round(box(210, 42), fill), std::move(caption), 18));
  };
  // Spans x from -45 to 195, so its middle is 75, the x at which every row is placed.
  place("panelBack", Look::round({-45, 40, 240, 386}, color::panel));
  place<SoundSymbol_ClinovaIAP>("soundBn").pos(75, 76);
  place<SoundSymbol1_ClinovaIAP>("soundBnEffects").pos(75, 126);
  place("BtnParent", item("For parents", color::cream)).pos(75, 184);
  place("BtnContact", item("Contact us", color::cream)).pos(75, 234);
  place<facebookbuton_102>("BtnFacebook").pos(75, 284);
  place("BtnGooglePlus", item("Google+", 0xFFCDD2)).pos(75, 334);
  place("settingBtn", item("Close settings", color::lilac)).pos(75, 394);
}
